/*
 * Turns records in memory into OpenGL vertex arrays and issues the draw calls that read them.
 * Constant tables pair shader locations with record fields, and uploadGeometry uses them to build
 * a fixed vertex buffer per source, plus an instance buffer for meshes and overlay quads that gets
 * its storage when a view fills it. A mesh batch goes through uploadInstances before
 * drawInstances, while drawOverlayQuads fills its own buffer. The draw functions expect the caller
 * to have set the program, target and state, and they leave their vertex array bound.
 */
#include "renderer/geometry.h"

#include <glm/vec2.hpp>

namespace kestrovane {
namespace {

/// One input of a vertex shader, and where a record keeps it.
struct Attribute {
    GLuint location;
    GLint components;
    std::size_t offset;
    GLenum type = GL_FLOAT; ///< Bytes arrive scaled to [0, 1], and unsigned integers as they are.
};

/// How the records of one buffer feed a vertex shader.
struct Layout {
    GLsizei stride;
    std::span<const Attribute> attributes;
};

constexpr Attribute cornerAttributes[] = {{0, 2, 0}};
constexpr Attribute meshVertexAttributes[] = {
    {0, 3, offsetof(MeshVertex, position)},
    {1, 3, offsetof(MeshVertex, normal)},
    {2, 4, offsetof(MeshVertex, paint), GL_UNSIGNED_BYTE},
};
// Mesh vertices hold locations 0 to 2 in the same vertex array, so the instance fields start at 3.
// A number changed here must change in the vertex shaders too.
constexpr Attribute sceneInstanceAttributes[] = {
    {3, 3, offsetof(SceneInstance, xAxis)}, {4, 3, offsetof(SceneInstance, yAxis)},
    {5, 3, offsetof(SceneInstance, zAxis)}, {6, 3, offsetof(SceneInstance, origin)},
    {7, 3, offsetof(SceneInstance, tint)},
};
constexpr Attribute uiInstanceAttributes[] = {
    {1, 4, offsetof(UiInstance, rect)},
    {2, 4, offsetof(UiInstance, extra)},
    {3, 4, offsetof(UiInstance, fill)},
    {4, 4, offsetof(UiInstance, stroke)},
    {5, 4, offsetof(UiInstance, clipBox)},
    {6, 4, offsetof(UiInstance, style)},
    {7, 2, offsetof(UiInstance, kind), GL_UNSIGNED_INT},
};

constexpr Layout cornerLayout{sizeof(glm::vec2), cornerAttributes};
constexpr Layout meshVertexLayout{sizeof(MeshVertex), meshVertexAttributes};
constexpr Layout sceneInstanceLayout{sizeof(SceneInstance), sceneInstanceAttributes};
constexpr Layout uiInstanceLayout{sizeof(UiInstance), uiInstanceAttributes};

// One triangle covers clip space from -1 to 1: its long edge runs along x + y = 2 and so just
// reaches the corner (1, 1). What sticks out is clipped.
constexpr glm::vec2 triangleCorners[] = {{-1, -1}, {3, -1}, {-1, 3}};
// In strip order: corners 0, 1, 2 form one half of the quad and 1, 2, 3 the other.
constexpr glm::vec2 quadCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

/// Points the attributes into the bound buffer, at its record `firstRecord`.
void pointAttributes(const GlFunctions& gl, Layout layout, std::size_t firstRecord) {
    // With a stride of 60, record 2 and offset 12, a field starts at byte 2 * 60 + 12 = 132.
    for (const auto& [location, components, offset, type] : layout.attributes) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset in the guise of a pointer
        const auto* start = reinterpret_cast<const void*>(firstRecord * layout.stride + offset);
        // The other call would convert the integers to floating point, which an integer input of a
        // shader cannot read.
        if (type == GL_UNSIGNED_INT) {
            gl.VertexAttribIPointer(location, components, type, layout.stride, start);
        } else {
            gl.VertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, layout.stride, start);
        }
    }
}

/// A new buffer that feeds the bound vertex array: a record per vertex for divisor 0, per instance for 1.
GLuint attachBuffer(const GlFunctions& gl, Layout layout, GLuint divisor) {
    GLuint buffer = 0;
    gl.GenBuffers(1, &buffer);
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
    // Each pointer call records the buffer bound at that moment, so the bind has to come first.
    // The buffer needs no storage yet.
    pointAttributes(gl, layout, 0);
    for (const Attribute& attribute : layout.attributes) {
        gl.EnableVertexAttribArray(attribute.location);
        gl.VertexAttribDivisor(attribute.location, divisor);
    }
    return buffer;
}

void fillBuffer(const GlFunctions& gl, GLuint buffer, std::span<const std::byte> bytes, GLenum usage) {
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
    // Replaces the whole storage but keeps the buffer's name, so vertex arrays that refer to it
    // stay valid.
    gl.BufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), usage);
}

/// Leaves the new vertex array bound.
VertexSource createSource(const GlFunctions& gl, Layout layout, std::span<const std::byte> vertices) {
    VertexSource source;
    gl.GenVertexArrays(1, &source.array);
    gl.BindVertexArray(source.array);
    source.vertices = attachBuffer(gl, layout, 0);
    fillBuffer(gl, source.vertices, vertices, GL_STATIC_DRAW);
    return source;
}

} // namespace

void uploadGeometry(const GlFunctions& gl, Geometry& geometry, std::span<const MeshVertex> library) {
    geometry.meshes = createSource(gl, meshVertexLayout, std::as_bytes(library));
    // Joins the vertex array that createSource has just left bound. Binding another one in between
    // would attach the instances there instead.
    geometry.meshes.instances = attachBuffer(gl, sceneInstanceLayout, 1);

    geometry.fullScreenTriangle = createSource(gl, cornerLayout, std::as_bytes(std::span(triangleCorners)));

    geometry.overlayQuad = createSource(gl, cornerLayout, std::as_bytes(std::span(quadCorners)));
    geometry.overlayQuad.instances = attachBuffer(gl, uiInstanceLayout, 1);
}

// OpenGL ignores the name 0, so the triangle's absent instance buffer and a geometry that was
// never uploaded need no special case.
void releaseGeometry(const GlFunctions& gl, Geometry& geometry) {
    for (const VertexSource& source : {geometry.meshes, geometry.fullScreenTriangle, geometry.overlayQuad}) {
        gl.DeleteVertexArrays(1, &source.array);
        gl.DeleteBuffers(1, &source.vertices);
        gl.DeleteBuffers(1, &source.instances);
    }
    geometry = {};
}

void uploadInstances(const GlFunctions& gl, const Geometry& geometry, const InstanceBatch& batch) {
    fillBuffer(gl, geometry.meshes.instances, std::as_bytes(batch.grouped()), GL_STREAM_DRAW);
}

void drawInstances(const GlFunctions& gl, const Geometry& geometry, const InstanceBatch& batch) {
    gl.BindVertexArray(geometry.meshes.array);
    // Binding the vertex array does not restore this binding, and pointAttributes needs it.
    gl.BindBuffer(GL_ARRAY_BUFFER, geometry.meshes.instances);
    for (const MeshSpan& span : batch.drawCalls()) {
        // OpenGL 3.3 cannot start a draw at a later instance, so the attributes are moved there instead.
        pointAttributes(gl, sceneInstanceLayout, span.firstInstance);
        // For a span with firstInstance 3 and instanceCount 2, the draw's instances 0 and 1 now
        // read records 3 and 4.
        gl.DrawArraysInstanced(GL_TRIANGLES, span.firstVertex, span.vertexCount, span.instanceCount);
    }
}

void drawFullScreen(const GlFunctions& gl, const Geometry& geometry) {
    gl.BindVertexArray(geometry.fullScreenTriangle.array);
    gl.DrawArrays(GL_TRIANGLES, 0, std::size(triangleCorners));
}

void drawOverlayQuads(const GlFunctions& gl, const Geometry& geometry, std::span<const UiInstance> overlay) {
    gl.BindVertexArray(geometry.overlayQuad.array);
    // The attributes still point at record 0, where attachBuffer set them, so new contents are all
    // that a draw needs.
    fillBuffer(gl, geometry.overlayQuad.instances, std::as_bytes(overlay), GL_STREAM_DRAW);
    gl.DrawArraysInstanced(GL_TRIANGLE_STRIP, 0, std::size(quadCorners), static_cast<GLsizei>(overlay.size()));
}

} // namespace kestrovane
