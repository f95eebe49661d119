#pragma once
// An input event handed to listeners next to its touch.

namespace eng {

class Event {
public:
    enum class Type { Touch };

    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;
    Type getType() const { return _type; }

private:
    Type _type;
};

}  // namespace eng
