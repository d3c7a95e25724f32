#version 330 core

// The view's SceneBlock, lane by lane. Distances are metres, and colours display-space RGB.
uniform vec4 scene[7];

#define eye scene[0].xyz
#define halfHeight scene[0].w
#define forward scene[1].xyz
#define tanHalfFov scene[1].w
#define rightAxis scene[2].xyz
#define aspect scene[2].w
#define upAxis scene[3].xyz
#define horizon scene[4].rgb
#define fogStart scene[4].w
#define zenith scene[5].rgb
#define fogEnd scene[5].w
#define toSun scene[6].xyz
#define timeSeconds scene[6].w

const float nearPlane = 0.06;
const float farPlane = 180.0;

float sat(float value) {
    return clamp(value, 0.0, 1.0);
}

// normalize() is undefined for a vector without length.
vec3 unitOrUp(vec3 direction) {
    return dot(direction, direction) < 1e-8 ? vec3(0.0, 1.0, 0.0) : normalize(direction);
}

bool isOrthographic() {
    return halfHeight > 0.0;
}

// 0 in clear air, 1 where nothing shows through. smoothstep() is undefined unless its edges ascend.
float fogAt(float depth) {
    return smoothstep(fogStart, max(fogStart + 0.1, fogEnd), depth);
}
