#pragma once
// Shows a field only while the member named `memberName` (a field, property or method giving a
// boolean) is true, or false when `negate`.
#include <string>

#include "framework/editor/InspectorAttribute.h"

namespace VeyraEngine::Attributes {

enum class MemberTypes : int { Field = 0, Property = 1, Method = 2 };

class VisibleIfAttribute : public InspectorAttribute {
public:
    VisibleIfAttribute(std::string memberName, MemberTypes memberType, bool negate)
        : mMemberName(std::move(memberName)), mMemberType(memberType), mNegate(negate) {}

    const std::string& MemberName() const { return mMemberName; }
    MemberTypes MemberType() const { return mMemberType; }
    bool Negate() const { return mNegate; }

private:
    std::string mMemberName;
    MemberTypes mMemberType;
    bool mNegate;
};

}  // namespace VeyraEngine::Attributes
