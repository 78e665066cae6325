#pragma once

#include "engine/log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

// Writes and reads any value that converts to and from JSON, as XML or JSON, in texts, files and resources.
// `optimized` leaves out the indentation. Failures are thrown, except where a comment says otherwise.
class serializer {
public:
    using path = std::filesystem::path;

    // A failure is logged and gives the empty text.
    template <class T>
    static std::string to_string_xml(const T& obj, bool optimized)
    {
        try {
            return write_xml(obj, optimized);
        } catch (const std::exception& failure) {
            engine::log::error(std::string("to_string_xml exception: ") + failure.what());
            return {};
        }
    }

    template <class T>
    static T from_string_xml(std::string_view obj)
    {
        return over_defaults<T>(read_xml(obj));
    }

    template <class T>
    static std::string to_string(const T& obj, bool optimized)
    {
        return to_string_xml(obj, optimized);
    }

    template <class T>
    static T from_string(std::string_view obj)
    {
        return from_string_xml<T>(obj);
    }

    template <class T>
    static std::string to_string_json(const T& obj, bool optimized)
    {
        return nlohmann::json(obj).dump(optimized ? -1 : indentation);
    }

    template <class T>
    static T from_string_json(std::string_view obj)
    {
        return over_defaults<T>(nlohmann::json::parse(obj));
    }

    // A failure is logged, and a value that cannot be written leaves the file as it was.
    template <class T>
    static void to_file(const T& obj, const path& file_name, bool optimized, bool use_encryption)
    {
        try {
            write_file(file_name, write_xml(obj, optimized), use_encryption);
        } catch (const std::exception& failure) {
            engine::log::error(std::string("to_file, write file exception: ") + failure.what());
        }
    }

    template <class T>
    static void to_file_json(const T& obj, const path& file_name, bool optimized, bool use_encryption)
    {
        write_file(file_name, to_string_json(obj, optimized), use_encryption);
    }

    template <class T>
    static T from_file(const path& file_name, bool use_encryption)
    {
        return from_string<T>(read_file(file_name, use_encryption));
    }

    template <class T>
    static T from_file_json(const path& file_name, bool use_encryption)
    {
        return from_string_json<T>(read_file(file_name, use_encryption));
    }

    // These two are for tools that run in the project's root folder.
    template <class T>
    static void to_resource(const T& obj, const path& file_name, bool optimized, bool use_encryption)
    {
        to_file(obj, resource_sources / file_name, optimized, use_encryption);
    }

    template <class T>
    static T from_resource(const path& file_name, bool use_encryption)
    {
        return from_file<T>(resource_sources / file_name, use_encryption);
    }

    template <class T>
    static T from_text_asset(std::string_view name_without_extension)
    {
        return from_string<T>(read_text_asset(name_without_extension));
    }

private:
    static constexpr int indentation = 2;
    static constexpr const char* resource_sources = "resources";

    // Members that the text lacks keep the values that the constructor gives them.
    template <class T>
    static T over_defaults(const nlohmann::json& stored)
    {
        nlohmann::json merged = T();
        if (!merged.is_object() || !stored.is_object())
            return stored.get<T>();
        merged.update(stored, /*merge_objects=*/true);
        return merged.get<T>();
    }

    static std::string write_xml(const nlohmann::json& value, bool optimized);
    static nlohmann::json read_xml(std::string_view text);
    static void write_file(const path& file_name, const std::string& text, bool use_encryption);
    static std::string read_file(const path& file_name, bool use_encryption);
    static std::string read_text_asset(std::string_view name);
};
