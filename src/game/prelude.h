// The engine's everyday names, for every file of the game. A widget's own header is included where it is used.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/frame_time.h"
#include "engine/math.h"
#include "engine/media.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/signal.h"
#include "engine/task.h"

namespace engine {
class Animator;
class Button;
class Camera;
class Canvas;
class DiscRenderer;
class Image;
class Label;
class Line;
class ParticleSystem;
class ScrollView;
class Slider;
class SoundChannel;
class Sprite;
class TextInput;
class Toggle;
class TweenAnimation;
class Widget;
} // namespace engine

namespace game {
using namespace engine;
} // namespace game
