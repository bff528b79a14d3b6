/*
 * Each object holds a shared token whose weak copies expire when it is replaced or released.
 */
#include "Host/Base/Object.h"

namespace annals {

Object::Object()
{
    beginLife();
}

Object::Object(const Object&)
    : Object()
{
}

Object::~Object() = default;

void Object::beginLife()
{
    life_ = std::make_shared<char>();
}

void Object::endLife()
{
    life_.reset();
}

} // namespace annals
