#pragma once
#include <string>

namespace fw {

// Base of a data module held by the data component: a name and the five operations the component
// runs over all modules (Init, Preload and Load in list order; Unload and Shutdown in reverse).
class DataModule {
public:
    DataModule() = default;
    DataModule(const DataModule&) = delete;
    DataModule& operator=(const DataModule&) = delete;
    virtual ~DataModule();

    // The name the module was added under (its registered type name).
    const std::string& Name() const { return m_Name; }

    virtual void Init();
    virtual void Preload();
    virtual void Load();
    virtual void Unload();
    virtual void Shutdown();

private:
    friend class DataComponent;
    std::string m_Name;
};

}  // namespace fw
