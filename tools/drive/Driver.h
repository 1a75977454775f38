#pragma once

#include "tools/drive/Inspector.h"
#include "tools/drive/Monkey.h"
#include "vorna-framework/engine/core/JsonData.h"

namespace Vorna::drive {

using VornaEngine::JsonData;

/// Carries out the commands of a script.
class Driver {
public:
    explicit Driver(uint64_t seed) : _monkey(_session, seed) {}

    /// The members of the answer. Raises when the command is wrong or fails.
    JsonData run(Command& command);

private:
    JsonData wait(Command& command);
    JsonData until(Command& command);
    JsonData away(Command& command);
    JsonData tap(Command& command);
    JsonData drag(Command& command);
    JsonData type(Command& command);
    JsonData key(Command& command);
    JsonData expect(Command& command);
    JsonData absent(Command& command);
    JsonData ad(Command& command);
    JsonData shot(Command& command);
    JsonData redrawn(Command& command);
    JsonData screen(Command& command);
    JsonData record(Command& command);
    JsonData stats(Command& command);
    JsonData monkey(Command& command);

    Session _session;
    Monkey _monkey;
};

}  // namespace Vorna::drive
