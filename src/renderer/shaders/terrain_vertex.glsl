out vec3 albedo;
out vec3 surfaceNormal;
out vec3 worldPos;
out vec3 shadowCoord;
out float distanceZ;

// For axes at right angles, dividing by their squared lengths gives the inverse transpose.
vec3 worldNormal() {
    vec3 squaredLengths = vec3(dot(xAxis, xAxis), dot(yAxis, yAxis), dot(zAxis, zAxis));
    return unitOrUp(mat3(xAxis, yAxis, zAxis) * (normal / max(squaredLengths, 1e-9)));
}

vec4 clipPosition(vec2 screen, float depth) {
    const float sum = farPlane + nearPlane;
    const float range = farPlane - nearPlane;
    if (isOrthographic()) {
        return vec4(screen / halfHeight, (2.0 * depth - sum) / range, 1.0);
    }
    return vec4(screen / tanHalfFov, (sum * depth - 2.0 * nearPlane * farPlane) / range, depth);
}

void main() {
    worldPos = point();
    albedo = paint.rgb * tint;
    surfaceNormal = worldNormal();
    shadowCoord = (lightSpace * vec4(worldPos, 1.0)).xyz * 0.5 + 0.5;

    vec3 fromEye = worldPos - eye;
    distanceZ = dot(fromEye, forward);
    gl_Position = clipPosition(vec2(dot(fromEye, rightAxis) / aspect, dot(fromEye, upAxis)), distanceZ);
}
