uniform sampler2D atlas;

in vec2 canvasPoint;
flat in vec4 rect;
flat in vec4 extra;
flat in vec4 fill;
flat in vec4 stroke;
flat in vec4 clipBox;
flat in float thickness;
flat in uint kind;
flat in uint flags;
flat in vec3 lineStart;
flat in vec3 lineEnd;

out vec4 color;

const float twoPi = 6.28318530718;
const float atlasSide = 1024.0;

// All flat elements lie at one depth, so the later paints over the earlier; markers stand in front of them.
const float flatDepth = 0.98;

// What an element makes of this fragment.
struct Shape {
    vec4 colour;
    float edgeDistance; // In canvas pixels, negative inside.
    float depth;
};

float sat(float value) {
    return clamp(value, 0.0, 1.0);
}

bool has(uint flag) {
    return (flags & flag) != 0u;
}

Shape roundedRect() {
    vec2 halfSize = rect.zw / 2.0;
    float radius = extra.x;
    vec2 beyond = abs(canvasPoint - rect.xy - halfSize) - halfSize + radius;
    float edgeDistance = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
    float border = thickness > 0.0 ? sat((edgeDistance + thickness) * displayScale + 0.5) : 0.0;
    return Shape(mix(fill, stroke, border), edgeDistance, flatDepth);
}

Shape glyph() {
    vec2 within = (canvasPoint - rect.xy) / max(rect.zw, 0.001);
    float coverage = textureLod(atlas, (extra.xy + (extra.zw - extra.xy) * within) / atlasSide, 0.0).r;
    return Shape(vec4(fill.rgb, fill.a * coverage), -2.0, flatDepth);
}

Shape arc() {
    float radius = rect.z;
    float start = extra.x;
    float sweep = extra.y;
    vec2 fromCentre = canvasPoint - rect.xy;
    // atan() is undefined at the centre itself.
    float direction = fromCentre == vec2(0.0) ? 0.0 : atan(fromCentre.y, fromCentre.x);
    float angle = mod(direction - start, twoPi);

    float fromPath = abs(length(fromCentre) - radius);
    if (angle > sweep) {
        float nearerEnd = angle - sweep < twoPi - angle ? start + sweep : start;
        fromPath = distance(fromCentre, radius * vec2(cos(nearerEnd), sin(nearerEnd)));
    }
    return Shape(fill, fromPath - rect.w / 2.0, flatDepth);
}

// A point of a marker's surface, `bulge` canvas pixels nearer than the point `onAxis`.
Shape markerSurface(vec3 colour, float edgeDistance, vec3 onAxis, float bulge) {
    return Shape(vec4(colour, fill.a), edgeDistance, 0.5 - (onAxis.z + bulge / markerZoom) * 0.21);
}

// Upright, from its foot at lineStart to the centre of its lid at lineEnd.
Shape cylinder(float radius) {
    float flattening = sin(markerElevation);
    float facing = cos(markerElevation);
    vec2 fromLid = canvasPoint - lineEnd.xy;
    float face = sqrt(sat(1.0 - fromLid.x * fromLid.x / (radius * radius)));
    float front = radius * face;
    float rimDrop = front * flattening;

    if (fromLid.y <= rimDrop) {
        vec2 onLid = vec2(fromLid.x, fromLid.y / flattening);
        float lidShade = 1.06 - 0.14 * (onLid.x + 0.5 * onLid.y) / radius;
        return markerSurface(fill.rgb * lidShade, length(onLid) - radius, lineEnd, onLid.y * facing);
    }
    float wallShade = 0.54 + 0.32 * face - 0.17 * fromLid.x / radius;
    float edgeDistance = max(abs(fromLid.x) - radius, canvasPoint.y - lineStart.y - rimDrop);
    float bulge = front * facing - (fromLid.y - rimDrop) * flattening / facing;
    return markerSurface(fill.rgb * wallShade, edgeDistance, lineEnd, bulge);
}

Shape tube(vec3 onAxis, float radius) {
    vec2 fromAxis = canvasPoint - onAxis.xy;
    vec2 sideways = fromAxis / radius;
    vec3 outward = vec3(sideways, sqrt(sat(1.0 - dot(sideways, sideways))));
    float sun = sat(dot(outward, vec3(-0.42, -0.68, 0.60)));
    vec3 colour = fill.rgb * (0.63 + 0.44 * sun) + 0.22 * pow(sun, 12.0);
    return markerSurface(colour, length(fromAxis) - radius, onAxis, outward.z * radius);
}

Shape line() {
    vec2 axis = lineEnd.xy - lineStart.xy;
    float along = sat(dot(canvasPoint - lineStart.xy, axis) / max(0.0001, dot(axis, axis)));
    vec3 onAxis = lineStart + (lineEnd - lineStart) * along;
    if (!has(projectedFlag)) {
        return Shape(fill, distance(canvasPoint, onAxis.xy) - thickness / 2.0, flatDepth);
    }
    // Markers are shaded by dividing by their radius.
    float radius = max(thickness / 2.0, 0.0001);
    if (has(cylinderFlag)) {
        return cylinder(radius);
    }
    return tube(onAxis, radius);
}

Shape element() {
    if (kind == glyphKind) {
        return glyph();
    }
    if (kind == lineKind) {
        return line();
    }
    if (kind == arcKind) {
        return arc();
    }
    return roundedRect();
}

bool isClippedAway() {
    bool outside = any(lessThan(canvasPoint, clipBox.xy)) || any(greaterThan(canvasPoint, clipBox.xy + clipBox.zw));
    return has(clippedFlag) && outside;
}

void main() {
    Shape shape = element();
    // The edge fades over one device pixel.
    float alpha = shape.colour.a * sat(0.5 - shape.edgeDistance * displayScale);
    if (isClippedAway() || alpha < 0.001) {
        discard;
    }
    color = vec4(shape.colour.rgb, alpha);
    gl_FragDepth = shape.depth;
}
