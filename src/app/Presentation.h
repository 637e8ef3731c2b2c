#pragma once
// What the app asks of the drawing and interface modules each frame.

#include "platform/core/Math.h"

#include <optional>

namespace gb {

class World;
class GameObject;
class Renderer;
struct InputEvent;

// Adds the drawing and interface systems to a world.
void addPresentationSystems(World& world);
// Hands one input event to the interface (queued until the next frame).
void feedInput(World& world, const InputEvent& e, Vec2 windowSize);
// Draws the world, then the canvases.
void drawFrame(World& world, Renderer& renderer);
// Centre of an object in canvas pixels: its widget rectangle, or its world
// position seen by the main camera.
std::optional<Vec2> canvasPointOf(World& world, GameObject& o, Vec2 windowSize);
// Canvas pixels to window coordinates and back (the canvas is 720 tall).
Vec2 canvasToWindow(Vec2 canvas, Vec2 windowSize);

} // namespace gb
