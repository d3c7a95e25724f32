uniform sampler2DShadow shadows;

in vec3 albedo;
in vec3 surfaceNormal;
in vec3 worldPos;
in vec3 shadowCoord;
in float distanceZ;

out vec4 color;

const vec3 keyLight = vec3(0.89, 0.76, 0.585);
const vec3 bounce = vec3(0.235, 0.171, 0.143);

// The level is named because neighbouring fragments may have branched away, leaving no derivatives to choose it by.
float litAt(vec3 spot, float offsetX, float offsetY) {
    return textureLod(shadows, spot + vec3(offsetX, offsetY, 0.0), 0.0);
}

// How much of the sun reaches the fragment, from 0 to 1.
float sunlight(float facing) {
    vec3 spot = shadowCoord;
    float border = max(abs(spot.x - 0.5), abs(spot.y - 0.5));
    if (border >= 0.5 || spot.z <= 0.0 || spot.z >= 1.0) {
        return 1.0;
    }
    float texel = 1.0 / float(textureSize(shadows, 0).x);
    // The flatter the light falls, the more depth one texel spans.
    spot.z -= texel * (0.08 + 0.24 * (1.0 - facing));

    float reach = 0.69 * texel;
    float lit = litAt(spot, -reach, -reach) + litAt(spot, reach, reach) + litAt(spot, reach, -reach) +
                litAt(spot, -reach, reach);
    // Shadows fade towards the edge of the map, which would otherwise show as a rectangle on the ground.
    return mix(lit / 4.0, 1.0, smoothstep(0.43, 0.50, border));
}

vec3 litSurface(vec3 outward, vec3 toEye, vec3 sun) {
    float facing = sat(dot(outward, sun));
    float direct = facing > 0.0 ? sunlight(facing) : 0.0;
    float skyward = sat(outward.y * 0.5 + 0.5);
    vec3 skyFill = vec3(0.26, 0.30, 0.36) + zenith * 0.19;
    vec3 light = mix(bounce, skyFill, skyward) + keyLight * facing * direct;
    float rim = pow(1.0 - sat(dot(outward, toEye)), 3.5) * skyward;

    // Squaring and taking the root again mixes the light roughly linearly, while the palette stays in display space.
    vec3 shade = albedo * albedo * light + (0.012 + 0.033 * direct) * rim * horizon;
    return sqrt(max(shade, 0.0));
}

// Fog turns warm towards the sun.
vec3 mist(vec3 toEye, vec3 sun) {
    return horizon + vec3(0.15, 0.081, 0.037) * pow(sat(-dot(toEye, sun)), 5.0);
}

void main() {
    vec3 sun = unitOrUp(toSun);
    vec3 toEye = isOrthographic() ? -forward : normalize(eye - worldPos);
    // A surface is lit on whichever side is seen.
    vec3 outward = unitOrUp(surfaceNormal);
    if (dot(toEye, outward) < 0.0) {
        outward = -outward;
    }
    color = vec4(mix(litSurface(outward, toEye, sun), mist(toEye, sun), fogAt(distanceZ)), 1.0);
}
