uniform sampler2D colors;
uniform sampler2D depths;

in vec2 uv;

out vec4 color;

// Metres in front of the eye.
float depthAt(vec2 spot) {
    float stored = textureLod(depths, spot, 0.0).r;
    if (isOrthographic()) {
        return mix(nearPlane, farPlane, stored);
    }
    return nearPlane * farPlane / (farPlane - stored * (farPlane - nearPlane));
}

vec3 colourAt(vec2 spot) {
    return textureLod(colors, spot, 0.0).rgb;
}

float luma(vec3 colour) {
    return dot(colour, vec3(0.299, 0.587, 0.114));
}

// The pixel, blended with its four neighbours as far as an edge runs between them.
vec3 smoothedColour(vec2 pixel) {
    vec3 north = colourAt(uv + vec2(0.0, pixel.y));
    vec3 south = colourAt(uv - vec2(0.0, pixel.y));
    vec3 east = colourAt(uv + vec2(pixel.x, 0.0));
    vec3 west = colourAt(uv - vec2(pixel.x, 0.0));
    float contrast = max(abs(luma(north - south)), abs(luma(east - west)));
    return mix(colourAt(uv), (north + south + east + west) / 4.0, smoothstep(0.075, 0.38, contrast) * 0.53);
}

// From 0 to 8: how far eight spots around the pixel rise out of the plane that its depth and slope describe.
float occlusion(vec2 pixel, float depth, vec2 slope, float metresPerPixel) {
    const mat2 eighthTurn = mat2(0.7071, 0.7071, -0.7071, 0.7071);
    float radius = clamp(0.36 / max(metresPerPixel, 0.0001), 2.0, 16.0);
    vec2 direction = vec2(0.965926, 0.258819);
    float sum = 0.0;
    for (int tap = 0; tap < 8; ++tap) {
        float reach = tap % 2 == 0 ? 0.49 * radius : radius;
        vec2 offset = round(direction * reach);
        float nearer = depth - depthAt(uv + offset * pixel);
        float rise = nearer + dot(slope, offset) - (0.34 * metresPerPixel + 0.004);
        // What stands far in front forms no crease, and must leave no halo.
        sum += sat(rise / max(reach * metresPerPixel, 0.01)) * (1.0 - smoothstep(0.22, 0.94, abs(nearer)));
        direction = eighthTurn * direction;
    }
    return sum;
}

void main() {
    vec2 pixel = 1.0 / vec2(textureSize(colors, 0));
    float depth = depthAt(uv);
    float metresPerPixel = pixel.y * 2.0 * (isOrthographic() ? halfHeight : depth * tanHalfFov);
    // Derivatives are defined only while every fragment takes the same path, so they come before the branch.
    vec2 slope = vec2(dFdx(depth), dFdy(depth));

    float crease = 0.0;
    if (depth < min(fogEnd, farPlane - 0.1) && length(slope) < 6.0 * metresPerPixel) {
        crease = occlusion(pixel, depth, slope, metresPerPixel) * (1.0 - fogAt(depth));
    }
    color = vec4(smoothedColour(pixel) * (1.0 - 0.050 * crease), 1.0);
}
