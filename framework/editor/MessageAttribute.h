#pragma once
// A message box (information, warning or error) over a field.
#include <string>

#include "framework/editor/InspectorAttribute.h"

namespace VeyraEngine::Attributes {

enum class MessageTypes : int { Info = 0, Warning = 1, Error = 2 };

class MessageAttribute : public InspectorAttribute {
public:
    MessageAttribute(std::string message_, MessageTypes messageType)
        : message(message_), mMessage(std::move(message_)), mMessageType(messageType) {}

    const std::string& Message() const { return mMessage; }
    MessageTypes MessageType() const { return mMessageType; }

    // Read by the framework's editor.
    std::string message;

private:
    std::string mMessage;
    MessageTypes mMessageType;
};

}  // namespace VeyraEngine::Attributes
