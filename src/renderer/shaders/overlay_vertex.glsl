layout(location = 0) in vec2 corner;

// A UiInstance.
layout(location = 1) in vec4 inRect;
layout(location = 2) in vec4 inExtra;
layout(location = 3) in vec4 inFill;
layout(location = 4) in vec4 inStroke;
layout(location = 5) in vec4 inClip;
layout(location = 6) in vec4 inStyle;
layout(location = 7) in uvec2 inTags;

out vec2 canvasPoint;
flat out vec4 rect;
flat out vec4 extra;
flat out vec4 fill;
flat out vec4 stroke;
flat out vec4 clipBox;
flat out float thickness;
flat out uint kind;
flat out uint flags;
flat out vec3 lineStart;
flat out vec3 lineEnd;

const vec2 canvasCentre = vec2(640.0, 400.0);

// From a marker's space, y up, to a point of the canvas and how near it is.
vec3 project(vec3 marker) {
    float across = marker.x * cos(markerYaw) + marker.z * sin(markerYaw);
    float towards = marker.z * cos(markerYaw) - marker.x * sin(markerYaw);
    float down = towards * sin(markerElevation) - marker.y * cos(markerElevation);
    float nearness = towards * cos(markerElevation) + marker.y * sin(markerElevation);
    return vec3(markerCentre + markerZoom * vec2(across, down), nearness);
}

void passInstanceOn() {
    rect = inRect;
    extra = inExtra;
    fill = inFill;
    stroke = inStroke;
    clipBox = inClip;
    thickness = inStyle.x;
    kind = inTags.x;
    flags = inTags.y;

    bool projected = kind == lineKind && (flags & projectedFlag) != 0u;
    lineStart = projected ? project(inExtra.xyz) : vec3(inRect.xy, 0.0);
    lineEnd = projected ? project(vec3(inExtra.w, inStyle.zw)) : vec3(inRect.zw, 0.0);
}

// This vertex's corner of the box from `low` to `high`, grown by `margin`.
vec2 cornerOf(vec2 low, vec2 high, float margin) {
    return low - margin + (high - low + 2.0 * margin) * corner;
}

vec2 quadCorner() {
    float softEdge = 1.5 / displayScale;
    if (kind == lineKind) {
        return cornerOf(min(lineStart.xy, lineEnd.xy), max(lineStart.xy, lineEnd.xy), softEdge + thickness / 2.0);
    }
    if (kind == arcKind) {
        return cornerOf(rect.xy, rect.xy, softEdge + (rect.z + rect.w / 2.0));
    }
    // A glyph's soft edge is part of its cell, and a wider quad would show its neighbours in the atlas.
    return cornerOf(rect.xy, rect.xy + rect.zw, kind == glyphKind ? 0.0 : softEdge);
}

void main() {
    passInstanceOn();
    canvasPoint = quadCorner();
    vec2 fromCentre = (canvasPoint - canvasCentre) * displayScale;
    gl_Position = vec4(vec2(2.0, -2.0) * fromCentre / viewSize, 0.0, 1.0);
}
