#version 330 core

// The view's size in device pixels, the device pixels to one canvas pixel, and the marker camera's yaw.
uniform vec4 view;

#define viewSize view.xy
#define displayScale view.z
#define markerYaw view.w

// The camera that projects 3D markers: its centre on the canvas, canvas pixels per unit, and its elevation.
uniform vec4 cam;

#define markerCentre cam.xy
#define markerZoom cam.z
#define markerElevation cam.w

// UiKind and the flags of a UiInstance. Any other kind is a rounded box.
const uint glyphKind = 1u;
const uint lineKind = 4u;
const uint arcKind = 5u;

const uint clippedFlag = 1u;
const uint cylinderFlag = 1u << 30;
const uint projectedFlag = 1u << 31;
