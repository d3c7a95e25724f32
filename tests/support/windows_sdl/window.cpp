/*
 * Opens real windows and OpenGL contexts behind SDL's function names. An SDL_Window pointer here
 * is the window handle itself, cast both ways, so it must not be dereferenced. Attributes are only
 * stored when set and are read while a context is created, so they must be set before that. Window
 * messages go to windowProcedure, and the context that SDL_GL_CreateContext leaves current is the
 * one that function lookup, swap interval and buffer swap work on.
 */
#include "platform/windows/wide_text.h"
#include "support/windows_sdl/stand_in.h"

#include <GL/glcorearb.h>
#include <GL/wglext.h>

#include <map>

namespace kestrovane {
namespace {

// An attribute that was never set reads as 0.
std::map<SDL_GLattr, int> attributes;

HWND handleOf(SDL_Window* window) {
    return reinterpret_cast<HWND>(window);
}

const wchar_t* registerWindowClass() {
    // CS_OWNDC gives each window one device context for life, so the pixel format and the OpenGL
    // context stay with it.
    const WNDCLASSW windowClass{.style = CS_OWNDC,
                                .lpfnWndProc = windowProcedure,
                                .hInstance = GetModuleHandleW(nullptr),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = L"StandInWindow"};
    // For a second window this fails because the name is taken, and the class already registered
    // serves again.
    RegisterClassW(&windowClass);
    return windowClass.lpszClassName;
}

struct Frame {
    DWORD style;
    int width;
    int height;
};

Frame frameAround(int width, int height, Uint32 flags) {
    if (flags & SDL_WINDOW_FULLSCREEN) {
        // Full screen ignores the size asked for and covers the primary screen.
        return {WS_POPUP, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    // The size asked for is the inside. With borders of 8 and a title of 31, 800 by 600 becomes
    // -8, -31, 808, 608, so the window is 816 by 639.
    RECT outer{0, 0, width, height};
    AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
    return {WS_OVERLAPPEDWINDOW, outer.right - outer.left, outer.bottom - outer.top};
}

bool setPixelFormat(HDC surface) {
    const DWORD buffering = attributes[SDL_GL_DOUBLEBUFFER] ? PFD_DOUBLEBUFFER : 0;
    const PIXELFORMATDESCRIPTOR wanted{.nSize = sizeof wanted,
                                       .nVersion = 1,
                                       .dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | buffering,
                                       .iPixelType = PFD_TYPE_RGBA,
                                       .cColorBits = 24,
                                       .cDepthBits = static_cast<BYTE>(attributes[SDL_GL_DEPTH_SIZE])};
    // ChoosePixelFormat gives 0 when it finds no match, and SetPixelFormat then fails.
    return SetPixelFormat(surface, ChoosePixelFormat(surface, &wanted), &wanted);
}

/// WGL offers the function that makes a modern context only while an old-style one is current.
HGLRC createModernContext(HDC surface) {
    HGLRC oldStyle = wglCreateContext(surface);
    wglMakeCurrent(surface, oldStyle);
    const auto create =
        reinterpret_cast<PFNWGLCREATECONTEXTATTRIBSARBPROC>(SDL_GL_GetProcAddress("wglCreateContextAttribsARB"));
    // clang-format off
    const int wanted[] = {WGL_CONTEXT_MAJOR_VERSION_ARB, attributes[SDL_GL_CONTEXT_MAJOR_VERSION],
                          WGL_CONTEXT_MINOR_VERSION_ARB, attributes[SDL_GL_CONTEXT_MINOR_VERSION],
                          WGL_CONTEXT_PROFILE_MASK_ARB, attributes[SDL_GL_CONTEXT_PROFILE_MASK], 0};
    // clang-format on
    HGLRC modern = create ? create(surface, nullptr, wanted) : nullptr;
    // Deleted only after create has run, which needs it current; the caller makes the modern one
    // current.
    SDL_GL_DeleteContext(oldStyle);
    return modern;
}

} // namespace

extern "C" {

SDL_Window* SDL_CreateWindow(const char* title, int /*x*/, int /*y*/, int width, int height, Uint32 flags) {
    const Frame frame = frameAround(width, height, flags);
    HWND window = CreateWindowW(registerWindowClass(), toWide(title).c_str(), frame.style | WS_VISIBLE, 0, 0,
                                frame.width, frame.height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window) {
        failIn("CreateWindowW");
    }
    return reinterpret_cast<SDL_Window*>(window);
}

void SDL_DestroyWindow(SDL_Window* window) {
    DestroyWindow(handleOf(window));
}

void SDL_GetWindowSize(SDL_Window* window, int* width, int* height) {
    // The client area starts at 0, 0, so its right and bottom are its size.
    RECT client{};
    GetClientRect(handleOf(window), &client);
    *width = client.right;
    *height = client.bottom;
}

void SDL_GL_GetDrawableSize(SDL_Window* window, int* width, int* height) {
    SDL_GetWindowSize(window, width, height);
}

int SDL_ShowCursor(int toggle) {
    // Windows keeps a count: showing adds one, hiding takes one away, and the cursor is visible
    // from 0 up.
    return ShowCursor(toggle) >= 0;
}

int SDL_GL_SetAttribute(SDL_GLattr attribute, int value) {
    attributes[attribute] = value;
    return 0;
}

SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
    HDC surface = GetDC(handleOf(window));
    // A context can be made only for a surface that already has a pixel format.
    HGLRC context = setPixelFormat(surface) ? createModernContext(surface) : nullptr;
    if (!context || !wglMakeCurrent(surface, context)) {
        failIn("wglCreateContextAttribsARB");
        return nullptr;
    }
    return context;
}

void SDL_GL_DeleteContext(SDL_GLContext context) {
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(static_cast<HGLRC>(context));
}

void* SDL_GL_GetProcAddress(const char* name) {
    // The functions of OpenGL 1.1 are plain exports, which WGL does not know by name.
    const PROC function = wglGetProcAddress(name);
    return reinterpret_cast<void*>(function ? function : GetProcAddress(GetModuleHandleW(L"opengl32.dll"), name));
}

int SDL_GL_SetSwapInterval(int interval) {
    const auto set = reinterpret_cast<PFNWGLSWAPINTERVALEXTPROC>(SDL_GL_GetProcAddress("wglSwapIntervalEXT"));
    return set && set(interval) ? 0 : failIn("wglSwapIntervalEXT");
}

void SDL_GL_SwapWindow(SDL_Window* /*window*/) {
    // Swaps the surface of the current context, whichever window is passed.
    SwapBuffers(wglGetCurrentDC());
}

} // extern "C"

} // namespace kestrovane
