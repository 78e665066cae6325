#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>

// Deep copies, made by writing a value to memory and reading it back.
namespace ObjectCopier {

template <class T>
concept serializable = requires(const T& value, const nlohmann::json& stored) {
    nlohmann::json(value);
    stored.get<T>();
};

template <class T>
std::unique_ptr<T> Clone([[maybe_unused]] const T* source)
{
    using nlohmann::json;
    if constexpr (serializable<T>)
        return source ? std::make_unique<T>(json::from_cbor(json::to_cbor(json(*source))).template get<T>()) : nullptr;
    else
        throw std::invalid_argument("source: The type must be serializable.");
}

} // namespace ObjectCopier
