#pragma once

#include <memory>
#include <typeinfo>

#include "vorna-framework/engine/core/Prelude.h"

namespace VornaEngine {

/// One module of the program, as the list of the classes that other modules may discover in it.
class Assembly {
public:
    explicit Assembly(std::string name) : _name(std::move(name)) {}

    const std::string& getName() const { return _name; }

    /// Lists class `T` with its direct base (`void` for none) and the interfaces that it implements.
    template <class T, class Base, class... Interfaces>
    void add() {
        if constexpr (!std::is_void_v<Base>) {
            addAs<T, Base>(Relation::Base);
        }
        (addAs<T, Interfaces>(Relation::Interface), ...);
    }

    /// Lists a static method under its full name, such as "GGameApp.main".
    void addMethod(std::string name, Action method);
    /// Empty when there is none.
    Action getMethod(std::string_view name) const;

private:
    friend struct AssemblyControl;

    enum class Relation { Base, Interface };

    struct ClassEntry {
        Relation relation;
        const std::type_info* parent;
        /// Makes an instance and points at its `parent` part.
        std::shared_ptr<void> (*create)();
    };

    template <class T, class Parent>
    void addAs(Relation relation) {
        _classes.push_back({relation, &typeid(Parent), [] { return Ref<Parent>(make<T>()).share().pointer(); }});
    }

    std::string _name;
    std::vector<ClassEntry> _classes;
    std::vector<std::pair<std::string, Action>> _methods;
};

/// The game's five modules, and the discovery of their classes. A module announces itself with `load` before the
/// framework's set-up; one that does not stays empty.
struct AssemblyControl {
    static inline Ref<Assembly> dataAssembly;
    static inline Ref<Assembly> mainAssembly;
    static inline Ref<Assembly> systemAssembly;
    static inline Ref<Assembly> battleAssembly;
    static inline Ref<Assembly> pluginAssembly;

    /// The module of that name, which is made on first use.
    static Ref<Assembly> load(std::string_view name);
    /// Empty when no such module is loaded.
    static Ref<Assembly> find(std::string_view name);
    /// Looks the five modules up by the names in `VornaGlobal`.
    static void init();

    /// Passes a new instance of every direct subclass of `T`, in the module's order.
    template <class T>
    static void foreachAssemblyChildClass(const Ref<Assembly>& assembly,
                                          const std::type_identity_t<Callback<void(Ref<T>)>>& oneCall) {
        discover(assembly, Assembly::Relation::Base, typeid(T), typed(oneCall));
    }

    /// Passes a new instance of every class that implements `T`, in the module's order.
    template <class T>
    static void foreachAssemblyChildClassByInterface(const Ref<Assembly>& assembly,
                                                     const std::type_identity_t<Callback<void(Ref<T>)>>& oneCall) {
        discover(assembly, Assembly::Relation::Interface, typeid(T), typed(oneCall));
    }

    template <class T>
    static std::vector<Ref<T>> getTargetInterfaceType(const Ref<Assembly>& targetAssembly) {
        std::vector<Ref<T>> instances;
        if (require(targetAssembly, "找不到指定工程")) {
            foreachAssemblyChildClassByInterface<T>(targetAssembly, [&](Ref<T> one) { instances.push_back(one); });
        }
        return instances;
    }

private:
    using Receiver = Callback<void(const std::shared_ptr<void>&)>;

    template <class T>
    static Receiver typed(const Callback<void(Ref<T>)>& oneCall) {
        return [oneCall](const std::shared_ptr<void>& one) { oneCall(Ref<T>(std::static_pointer_cast<T>(one))); };
    }

    static bool require(const Ref<Assembly>& assembly, std::string_view message);
    static void discover(const Ref<Assembly>& assembly, Assembly::Relation relation, const std::type_info& parent,
                         const Receiver& oneCall);
};

}  // namespace VornaEngine
