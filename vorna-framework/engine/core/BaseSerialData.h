#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>

namespace VornaEngine {

/// An object with an id that is unique within the process, and stays so across a save and a reload.
class BaseSerialData {
public:
    BaseSerialData() = default;
    BaseSerialData(const BaseSerialData&) = default;
    BaseSerialData& operator=(const BaseSerialData&) = default;
    virtual ~BaseSerialData() = default;

    /// The next id, for a caller that has no object. The first is 10001.
    static int64_t newSerialID();

    int64_t serialID() const { return _serialID; }

    /// Restores a stored id, and raises the counter so that no later object shares it.
    void setSerialID(int64_t id);

    int64_t resetSerialID() { return _serialID = newSerialID(); }

private:
    int64_t _serialID = newSerialID();

    BOOST_DESCRIBE_CLASS(BaseSerialData, (), (serialID, setSerialID), (), ())
};

}  // namespace VornaEngine
