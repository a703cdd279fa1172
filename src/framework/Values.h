/*
 * Declares one concrete class per value type on top of the BaseValue, BaseValueListener and
 * BaseValueController templates. The classes add only their engine type declaration, so all
 * behaviour comes from those templates, and each listener is tied to the value class it is
 * declared with.
 */
#pragma once

#include "framework/BaseValue.h"
#include "framework/BaseValueListener.h"
#include "framework/PositionAndRotation.h"
#include "platform/curve/Color.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"

#include <string>

// The base library's observable values with their listener and controller components.
namespace Zarel::Base {

// Type is a single macro argument, so a type with a bare comma, such as a two-parameter template,
// needs an alias first.
#define ZAREL_VALUE(Name, Type)                                                                    \
    class Name : public BaseValue<Type> {                                                          \
        ENGINE_TYPE(Name)                                                                          \
    };

// Type must be the same type ValueClass was declared with.
#define ZAREL_VALUE_LISTENER(Name, Type, ValueClass)                                               \
    class Name : public BaseValueListener<Type, ValueClass> {                                      \
        ENGINE_TYPE(Name)                                                                          \
    };

// The values come before the listeners because a listener names its value class as a template
// argument.
ZAREL_VALUE(BoolValue, bool)
ZAREL_VALUE(IntValue, int)
ZAREL_VALUE(FloatValue, float)
ZAREL_VALUE(StringValue, std::string)
ZAREL_VALUE(ColorValue, Engine::Color)
ZAREL_VALUE(Vector3Value, Engine::Vector3)
ZAREL_VALUE(QuaternionValue, Engine::Quaternion)
ZAREL_VALUE(PositionAndRotationValue, PositionAndRotation)

ZAREL_VALUE_LISTENER(BoolValueListener, bool, BoolValue)
ZAREL_VALUE_LISTENER(IntValueListener, int, IntValue)
ZAREL_VALUE_LISTENER(FloatValueListener, float, FloatValue)
ZAREL_VALUE_LISTENER(StringValueListener, std::string, StringValue)
ZAREL_VALUE_LISTENER(ColorValueListener, Engine::Color, ColorValue)
ZAREL_VALUE_LISTENER(Vector3ValueListener, Engine::Vector3, Vector3Value)
ZAREL_VALUE_LISTENER(QuaternionValueListener, Engine::Quaternion, QuaternionValue)
ZAREL_VALUE_LISTENER(PositionAndRotationValueListener, PositionAndRotation,
                     PositionAndRotationValue)

class BoolValueController : public BaseValueController<bool, BoolValue> {
    // Only bool has a controller here.
    ENGINE_TYPE(BoolValueController)
};

} // namespace Zarel::Base
