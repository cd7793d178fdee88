#pragma once

#include <memory>
#include <string>

namespace nest::Varnel {

/// What the store's registry and edit queue know of any stored record.
class IPersistentData : public std::enable_shared_from_this<IPersistentData> {
public:
    virtual ~IPersistentData() = default;

    virtual void SaveLocal() = 0;
    /// The record type's folder name.
    virtual std::string GetCollection() const = 0;
    virtual std::string GetInstanceId() const = 0;
    virtual bool CheckEqualGeneric(const IPersistentData& other) const = 0;
    virtual void SetInstanceId(std::string id) = 0;
};

}  // namespace nest::Varnel
