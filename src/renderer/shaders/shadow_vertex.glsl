void main() {
    gl_Position = lightSpace * vec4(point(), 1.0);
}
