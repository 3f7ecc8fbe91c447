/*
 * Gives physics tests a world of their own and short ways to fill it and move it on. Circle and
 * Box each create an object with one collider, Body adds a rigidbody to an object that already has
 * a component, and FixedSteps runs frames until the simulation has advanced. The returned pointers
 * are for use only, as the objects belong to the world and go with it.
 */
#pragma once
// A test world with helpers to place circles and boxes and to run fixed steps.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/TestWorld.h"

class PhysicsFixture : public ::testing::Test {
protected:
    // Circles are triggers unless told otherwise, while boxes are solid, so a test about contact
    // has to pass false here.
    engine::CircleCollider2D* Circle(const std::string& name, engine::Vector2 at, float radius, bool trigger = true) {
        engine::GameObject* go = tw.Create(name);
        go->transform().position({at.x, at.y, 0});
        auto* c = go->AddComponent<engine::CircleCollider2D>();
        c->radius(radius);
        c->isTrigger(trigger);
        return c;
    }

    engine::BoxCollider2D* Box(const std::string& name, engine::Vector2 at, engine::Vector2 size,
                               bool trigger = false) {
        engine::GameObject* go = tw.Create(name);
        go->transform().position({at.x, at.y, 0});
        auto* b = go->AddComponent<engine::BoxCollider2D>();
        b->size(size);
        b->isTrigger(trigger);
        return b;
    }

    // Works from any component through its object. Called after Circle or Box, it moves their
    // collider from its static body onto the new one.
    static engine::Rigidbody2D* Body(engine::Component* on,
                                     engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic) {
        auto* rb = on->gameObject().AddComponent<engine::Rigidbody2D>();
        rb->bodyType(type);
        return rb;
    }

    // Runs frames until `count` more fixed steps have happened.
    void FixedSteps(int count) {
        // The target lies half a step short of the last step, so rounding in the summed time
        // cannot add or drop one. For 2 steps of 0.02 it is 0.03 ahead, and the loop ends at 0.04.
        const double target =
            tw.world().clock().fixedTime + (count - 0.5) * double{engine::Clock::defaultFixedDeltaTime};
        while (tw.world().clock().fixedTime < target) tw.Step();
    }

    int bodies() { return tw.world().GetSystem<engine::Physics2D>().bodyCount(); }

    testing_support::TestWorld tw;
};
