// A MeshVertex.
layout(location = 0) in vec3 pos;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;

// The SceneInstance that places it.
layout(location = 3) in vec3 xAxis;
layout(location = 4) in vec3 yAxis;
layout(location = 5) in vec3 zAxis;
layout(location = 6) in vec3 origin;
layout(location = 7) in vec3 tint;

uniform mat4 lightSpace;

// The vertex in the world.
vec3 point() {
    return origin + mat3(xAxis, yAxis, zAxis) * pos;
}
