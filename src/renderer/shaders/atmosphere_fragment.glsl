in vec2 uv;

out vec4 color;

const vec3 glow = vec3(1.0, 0.82, 0.54);

float latticeHash(vec2 node) {
    vec3 mixed = fract(node.xyx * vec3(0.1031, 0.1030, 0.0973));
    mixed += dot(mixed, mixed.yzx + 33.33);
    return fract((mixed.x + mixed.y) * mixed.z);
}

float valueNoise(vec2 spot) {
    vec2 node = floor(spot);
    vec2 within = fract(spot);
    vec2 eased = within * within * (3.0 - 2.0 * within);
    float below = mix(latticeHash(node), latticeHash(node + vec2(1.0, 0.0)), eased.x);
    float above = mix(latticeHash(node + vec2(0.0, 1.0)), latticeHash(node + vec2(1.0, 1.0)), eased.x);
    return mix(below, above, eased.y);
}

// Thin cloud that drifts across a plane overhead and clears towards the horizon.
vec3 withWisps(vec3 sky, vec2 overhead, float elevation) {
    vec2 spot = overhead * vec2(2.0, 4.0) + timeSeconds * vec2(0.012, 0.003);
    float weather = valueNoise(spot) * 0.68 + valueNoise(2.17 * spot + 1.5) * 0.32;
    float haze = smoothstep(0.52, 0.84, weather) * smoothstep(0.02, 0.23, elevation);
    return mix(sky, mix(horizon, vec3(1.0, 0.975, 0.945), 0.76), 0.42 * haze);
}

void main() {
    // An orthographic camera would see one point of the sky, so it is lent an aperture and a horizon.
    vec2 screen = (2.0 * uv - 1.0) * vec2(aspect, 1.0);
    float aperture = isOrthographic() ? 0.55 : tanHalfFov;
    vec3 ray = normalize(forward + aperture * (screen.x * rightAxis + screen.y * upAxis));
    float elevation = isOrthographic() ? (uv.y - 0.34) * 1.3 : ray.y;
    float sunward = sat(dot(ray, unitOrUp(toSun)));

    vec3 sky = mix(horizon, zenith, sqrt(sat((elevation + 0.08) / 0.88)));
    sky += glow * (0.20 * pow(sunward, 6.0) + 0.30 * pow(sunward, 55.0));
    if (elevation > 0.0) {
        sky = withWisps(sky, isOrthographic() ? screen : ray.xz / (0.28 + elevation), elevation);
    }
    // The disc comes last, to shine through the cloud.
    sky += glow * (0.35 * pow(sunward, 590.0) + 0.94 * smoothstep(0.9988, 0.9993, sunward));
    color = vec4(sky, 1.0);
}
