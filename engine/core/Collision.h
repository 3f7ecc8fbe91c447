#pragma once
// Forward declarations shared by the lifecycle and physics.
namespace engine {
class Collider2D;
}
