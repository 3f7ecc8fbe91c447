#pragma once
// Receives the notifications of an Observable.
#include <any>

namespace VeyraEngine::DesignPatterns {

class Observer {
public:
    virtual ~Observer() = default;
    // `obj` is what the observable passed, or the Observable* itself for the argument-less form.
    virtual void OnChanged(const std::any& obj) = 0;
};

}  // namespace VeyraEngine::DesignPatterns
