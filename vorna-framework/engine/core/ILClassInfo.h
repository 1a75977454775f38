#pragma once

#include "vorna-framework/engine/collections/SMap.h"
#include "vorna-framework/engine/core/Prelude.h"

// Descriptions of classes, methods and fields, for code tools and editors.

namespace VornaEngine {

/// Who may use a member.
struct VisitType {
    static constexpr int None = 0;
    static constexpr int Public = 1;
    static constexpr int Private = 2;
    static constexpr int Protected = 3;

    static int getTypeByName(std::string_view name);
};

struct MethodArgInfo {
    std::string name;
    std::string type;
    std::string defaultValue{};
    bool autoLength = false;
    bool isIn = false;
    bool isRef = false;
    bool isOut = false;
};

class ILMethodInfo {
public:
    /// The name and the parameter types, joined by commas. It is worked out once.
    const std::string& getKey();
    /// The copy shares the parameter list.
    Ref<ILMethodInfo> clone() const { return make<ILMethodInfo>(*this); }

    std::string name;
    std::string returnType;
    int visitType = VisitType::Public;
    bool isAbstract = false;
    /// An override calls the base method.
    bool needBaseCall = true;
    Ref<SList<MethodArgInfo>> args = make<SList<MethodArgInfo>>();

private:
    std::string _key;
};

class ILClassInfo {
public:
    ILClassInfo() = default;
    explicit ILClassInfo(std::string name) : clsName(std::move(name)) {}

    /// `args` alternates type names and parameter names.
    void addMethod(std::string name, int visitType, const std::vector<std::string>& args);
    void addMethod(std::string name, std::string returnType, int visitType, bool needBaseCall,
                   const std::vector<std::string>& args);
    /// Of two methods with the same key the first stays.
    void toAddMethod(const Ref<ILMethodInfo>& method);

    std::string clsName;
    bool isAbstract = false;
    SList<Ref<ILMethodInfo>> methods;
    SMap<std::string, Ref<ILMethodInfo>> methodKeys;
};

/// Tells an editor how to show a field.
struct SAttributeBase {
    std::string_view dataField{};
};

struct SElementAttribute : SAttributeBase {};

struct SStringAttribute : SAttributeBase {
    explicit constexpr SStringAttribute(std::string_view field) : SAttributeBase{field} {}
};

struct ReadOnlyAttribute {};

}  // namespace VornaEngine
