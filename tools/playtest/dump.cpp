/*
 * Writes a snapshot of the game as one line of JSON. dump() looks at the screen first, then sends
 * the time, the scene, the visible boxes, the saved values and the journal through JsonLine, a
 * thin layer over the RapidJSON writer. It clears the journal at the end, so each dump tells only
 * what has happened since the one before.
 */
#include "playtest/dump.h"

#include "core/data_common.h"
#include "core/local_save.h"
#include "engine/text.h"
#include "playtest/screen.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace playtest {
namespace {

class JsonLine {
public:
    // RapidJSON cuts off further decimals and does not round: 0.9999 comes out as 0.999.
    JsonLine() { m_writer.SetMaxDecimalPlaces(3); }

    void value(const std::string& text) {
        const std::string valid = validUtf8(text);
        m_writer.String(valid.c_str(), valid.size());
    }
    // JSON has no word for "not a number" or for infinity: such a stored value is written as null.
    void value(double number) {
        if (std::isfinite(number))
            m_writer.Double(number);
        else
            m_writer.Null();
    }
    void value(std::int64_t number) { m_writer.Int64(number); }
    void value(const Store::Value& stored) {
        // The type held at the moment selects the value() overload.
        std::visit([this](const auto& held) { value(held); }, stored);
    }

    void field(const std::string& name, const auto& content) {
        // The writer tells names from values by their order alone, so inside an object every name
        // must be followed by exactly one value. Calling this outside object() would break the
        // line.
        value(name);
        value(content);
    }

    void object(const auto& writeFields) {
        m_writer.StartObject();
        writeFields();
        m_writer.EndObject();
    }

    void list(const std::string& name, const auto& items, const auto& writeItem) {
        value(name);
        m_writer.StartArray();
        for (const auto& item : items)
            writeItem(item);
        m_writer.EndArray();
    }

    void texts(const std::string& name, const std::vector<std::string>& items) {
        list(name, items, [this](const std::string& item) { value(item); });
    }

    void entries(const std::string& name, const auto& pairs) {
        value(name);
        object([&] {
            for (const auto& [key, stored] : pairs)
                field(key, stored);
        });
    }

    void boxes(const std::string& name, const char* nameField, const std::vector<Shown>& items) {
        list(name, items, [&](const Shown& item) {
            object([&] {
                field(nameField, item.name);
                field("x", double{item.box.x});
                field("y", double{item.box.y});
                field("w", double{item.box.width});
                field("h", double{item.box.height});
            });
        });
    }

    // Complete only after the outermost object() has returned.
    std::string text() const { return m_buffer.GetString(); }

private:
    rapidjson::StringBuffer m_buffer;
    rapidjson::Writer<rapidjson::StringBuffer> m_writer{m_buffer};
};

} // namespace

std::string dump(Driver& driver) {
    const Screen screen = lookAtScreen();
    Journal& journal = driver.journal();
    JsonLine json;
    json.object([&] {
        json.field("time", driver.time());
        // A plain int would convert equally well to double and to int64, and the call would be
        // ambiguous.
        json.field("scene", std::int64_t{driver.scene()});
        json.boxes("sprites", "frame", screen.sprites);
        json.boxes("labels", "text", screen.labels);
        // Before the launch the record is written as an empty object, and DataCommon is not
        // touched.
        json.entries("record", driver.launched() ? localSaveEntries(*DataCommon::getInstance()) : std::vector<Store::Entry>{});
        json.entries("store", store().entries());
        json.texts("sounds", journal.sounds);
        json.texts("host", journal.host);
        json.list("requests", journal.requests, [&](const Journal::Request& request) {
            json.object([&] {
                json.field("path", request.path);
                json.field("body", request.body);
            });
        });
        json.texts("missing", journal.missing);
    });
    // Assigning empties the vectors but leaves them where they are, so the reference that
    // ListeningAudio holds to the sounds stays valid.
    journal = {};
    return json.text();
}

} // namespace playtest
