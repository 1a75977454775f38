#pragma once

#include "vorna-framework/app/flow/config/BaseConfig.h"

namespace Vorna {

/// Reads the tables of a configuration stream, and walks them in file order to install them.
class ConfigReadData {
public:
    virtual ~ConfigReadData() = default;

    /// Throws for a stream that is damaged or ends early.
    void readBytes(BytesReadStream& stream);
    void setToConfig() { forEachTable(&ConfigReadData::setToConfigOne); }
    void addToConfig() { forEachTable(&ConfigReadData::addToConfigOne); }
    void refreshData() { forEachTable(&ConfigReadData::refreshDataOne); }
    virtual void afterReadConfigAll() { forEachTable(&ConfigReadData::afterReadConfigAllOne); }

    virtual void makeConstSize() {}
    virtual Ref<BaseConfig> readBytesOneSplit(int /*type*/, BytesReadStream& /*stream*/) { return nullptr; }
    virtual bool checkConfigVersion(int /*configVersion*/) const { return true; }

protected:
    virtual void readBytesOne(int /*type*/, BytesReadStream& /*stream*/) {}
    virtual void setToConfigOne(int /*type*/) {}
    virtual void addToConfigOne(int /*type*/) {}
    virtual void refreshDataOne(int /*type*/) {}
    virtual void afterReadConfigAllOne(int /*type*/) {}

    /// The table ids, in file order.
    std::vector<int> _list;

private:
    void forEachTable(void (ConfigReadData::*pass)(int)) {
        for (int type : _list) (this->*pass)(type);
    }
};

}  // namespace Vorna
