/*
 * Fills a module's record with defaults or copies it out; both need `createPartData` overridden,
 * since the base version gives null and the result is used at once.
 */
#include "vorna-framework/app/flow/BasePart.h"

#include "vorna-framework/engine/core/Ctrl.h"

namespace Vorna {

void BasePart::newInitData() {
    const Ref<BaseData> data = createPartData();
    data->initDefault();
    setData(data);
}

Ref<BaseData> BasePart::makePartData() {
    beforeMakeData();
    Ref<BaseData> copy = createPartData();
    if (_data) {
        copy->copy(*_data);
    } else {
        Ctrl::errorLog("makePartData时,数据为空", copy->getDataClassName());
    }
    return copy;
}

}  // namespace Vorna
