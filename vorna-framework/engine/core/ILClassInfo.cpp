/*
 * Builds method descriptions and files them in a class under a key of name and parameter types, so
 * overloads coexist while a repeated signature is dropped.
 */
#include "vorna-framework/engine/core/ILClassInfo.h"

namespace VornaEngine {

int VisitType::getTypeByName(std::string_view name) {
    if (name == "public") return Public;
    if (name == "private") return Private;
    return name == "protected" ? Protected : None;
}

const std::string& ILMethodInfo::getKey() {
    // Once filled, the key no longer follows changes to the name or parameters, and a clone copies
    // it too.
    if (_key.empty()) {
        _key = name;
        for (const MethodArgInfo& arg : *args) _key += "," + arg.type;
    }
    return _key;
}

void ILClassInfo::addMethod(std::string name, int visitType, const std::vector<std::string>& args) {
    addMethod(std::move(name), "", visitType, true, args);
}

void ILClassInfo::addMethod(std::string name, std::string returnType, int visitType, bool needBaseCall,
                            const std::vector<std::string>& args) {
    const auto method = make<ILMethodInfo>();
    method->name = std::move(name);
    method->returnType = std::move(returnType);
    method->visitType = visitType;
    method->needBaseCall = needBaseCall;
    // Texts come in pairs, type first: "int", "count" gives a parameter count of type int. An odd
    // number makes at(i + 1) throw.
    for (size_t i = 0; i < args.size(); i += 2) method->args->add({.name = args.at(i + 1), .type = args.at(i)});
    toAddMethod(method);
}

void ILClassInfo::toAddMethod(const Ref<ILMethodInfo>& method) {
    if (!methodKeys.putIfAbsent(method->getKey(), method)) methods.add(method);
}

}  // namespace VornaEngine
