/*
 * Packs the state of a match into compressed bytes and unpacks it again, so that a device coming
 * back can catch up. Fields carry no names, so write and read must handle the same fields in the
 * same order. The contents of sent events vary in type, so each value follows a DataType tag and
 * arrays recurse. Reading limits list counts and nesting and checks the numbers, and one failure
 * rejects the whole snapshot.
 */
#include "game/online/reconnect_snapshot.h"

#include "game/core/peer_record.h"

#include <cmath>

namespace game {

using platform::RoomValue;
using platform::RoomValues;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A sent list holds a turn or two of events, each with a few plain values.
constexpr int mostEntries = 256;
// Applies to each array separately, not to an event's values in total.
constexpr int mostValues = 32;
// The outermost array is at depth 0, so arrays at depths 0, 1 and 2 are read and one at depth 3 is
// refused.
constexpr int deepestNesting = 2;

// These numbers travel between devices: NONE is -1, BYTE_TYPE 0, and so on up to VECTOR_3 at 10. A
// new type belongs at the end, since one put in between would shift the meaning of those after it.
// The type is 32 bits wide because readValue reads the tag with ReadInt32.
enum class DataType : std::int32_t {
    NONE = -1,
    BYTE_TYPE,
    STRING_TYPE,
    INT_TYPE,
    FLOAT_TYPE,
    BYTE_ARRY_TYPE,
    LONG_TYPE,
    DOUBLE_TYPE,
    BOOL_TYPE,
    SINGLE_ARRAY_OBJECT,
    DOUBLE_ARRAY_OBJECT,
    VECTOR_3,
};

/// Writes a value's tag, then the value.
struct TypedWriter {
    ZyndarNetworkWriter& out;

    template <class Value>
    void tagged(DataType type, const Value& value) const {
        out.Write(type);
        out.Write(value);
    }
    void operator()(std::monostate) const { out.Write(DataType::NONE); }
    void operator()(bool value) const { tagged(DataType::BOOL_TYPE, value); }
    void operator()(std::uint8_t value) const { tagged(DataType::BYTE_TYPE, value); }
    void operator()(std::int32_t value) const { tagged(DataType::INT_TYPE, value); }
    void operator()(std::int64_t value) const { tagged(DataType::LONG_TYPE, value); }
    void operator()(float value) const { tagged(DataType::FLOAT_TYPE, value); }
    void operator()(double value) const { tagged(DataType::DOUBLE_TYPE, value); }
    void operator()(const std::string& value) const { tagged(DataType::STRING_TYPE, value); }
    void operator()(const glm::vec3& value) const { tagged(DataType::VECTOR_3, value); }
    // Bytes go out with their length, to match ReadBytesAndSize, and not as an array of tagged
    // values.
    void operator()(const Bytes& bytes) const {
        out.Write(DataType::BYTE_ARRY_TYPE);
        out.WriteBytesFull(bytes);
    }
    // Each element carries its own tag, so types can be mixed. An int 5 and a true become tag 8,
    // count 2, then 2 and 5, then 7 and true. An inner array is written the same way, so
    // DOUBLE_ARRAY_OBJECT is read but not written here.
    void operator()(const RoomValues& values) const {
        tagged(DataType::SINGLE_ARRAY_OBJECT, static_cast<std::int32_t>(values.size()));
        for (const RoomValue& value : values)
            std::visit(*this, value.variant());
    }
};

// Declared ahead because arrays and values read each other.
std::optional<RoomValue> readValue(ZyndarNetworkReader& in, int depth);

/// A count, then that many elements.
template <class ReadElement>
std::optional<RoomValue> readArray(ZyndarNetworkReader& in, int depth, ReadElement readElement) {
    const int count = in.ReadInt32();
    // Checked before any element is read, so a bad count or endless nesting stops here. An empty
    // array is accepted.
    if (count < 0 || count > mostValues || depth > deepestNesting)
        return std::nullopt;
    RoomValues values;
    while (std::ssize(values) < count) {
        std::optional<RoomValue> element = readElement(in, depth + 1);
        // One unreadable element spoils the whole array, as the position of what follows it is no
        // longer known.
        if (!element)
            return std::nullopt;
        values.push_back(std::move(*element));
    }
    return RoomValue(std::move(values));
}

// Reads an array with no tag of its own. These are the elements of a DOUBLE_ARRAY_OBJECT: a count,
// then tagged values.
std::optional<RoomValue> readValues(ZyndarNetworkReader& in, int depth) {
    return readArray(in, depth, readValue);
}

std::optional<RoomValue> readValue(ZyndarNetworkReader& in, int depth) {
    switch (static_cast<DataType>(in.ReadInt32())) {
    case DataType::BYTE_TYPE: return in.ReadByte();
    case DataType::STRING_TYPE: return in.ReadString();
    case DataType::INT_TYPE: return in.ReadInt32();
    case DataType::FLOAT_TYPE: return in.ReadSingle();
    case DataType::BYTE_ARRY_TYPE: return in.ReadBytesAndSize();
    case DataType::LONG_TYPE: return in.ReadInt64();
    case DataType::DOUBLE_TYPE: return in.ReadDouble();
    case DataType::BOOL_TYPE: return in.ReadBoolean();
    case DataType::SINGLE_ARRAY_OBJECT: return readValues(in, depth);
    case DataType::DOUBLE_ARRAY_OBJECT: return readArray(in, depth, readValues);
    case DataType::VECTOR_3: return in.ReadVector3();
    // NONE and unknown tags both give an empty value and read nothing further. A missing result is
    // kept for arrays that break the limits.
    default: return RoomValue();
    }
}

void writeOfflineDictonry(ZyndarNetworkWriter& out, const std::vector<MsgData>& sent) {
    out.Write(static_cast<std::int32_t>(sent.size()));
    for (const MsgData& message : sent) {
        out.Write(message.key);
        out.Write(message.msgCode);
        out.Write(message.syncCode);
        out.Write(message.origionalString);
        // The data is an array, so it starts with the SINGLE_ARRAY_OBJECT tag, which
        // readOfflineDictonry relies on.
        TypedWriter{out}(message.data);
    }
}

// On failure the list may be partly filled, so the caller has to discard it.
bool readOfflineDictonry(ZyndarNetworkReader& in, std::vector<MsgData>& sent) {
    const int count = in.ReadInt32();
    if (count < 0 || count > mostEntries)
        return false;
    // The count has passed its limit by now, so a wild number cannot cause a huge allocation.
    sent.resize(static_cast<std::size_t>(count));
    for (MsgData& message : sent) {
        message.key = in.ReadString();
        message.msgCode = in.ReadByte();
        message.syncCode = in.ReadInt32();
        message.origionalString = in.ReadString();
        const std::optional<RoomValue> content = readValue(in, 0);
        // A single value is well formed but still refused, because an event's data must be an
        // array.
        if (!content || !content->as<RoomValues>())
            return false;
        message.data = *content->as<RoomValues>();
    }
    return true;
}

} // namespace

// Changing the order, the width or the number of these fields breaks read, here and on any device
// with another build.
Bytes ReconnectSnapshot::write() const {
    ZyndarNetworkWriter out;
    out.Write(matchDecided);
    out.Write(writerWon);
    out.Write(writerConnected);
    out.Write(matchState);
    out.Write(strikerPosition);
    out.Write(syncCounter);
    out.Write(timeLeft);
    out.Write(serverTime);
    writeOfflineDictonry(out, sent);
    return deflateRecord(out);
}

std::optional<ReconnectSnapshot> ReconnectSnapshot::read(std::span<const std::uint8_t> compressed) {
    ReconnectSnapshot snapshot;
    const bool sound = readDeflatedRecord(compressed, [&](ZyndarNetworkReader& in) {
        snapshot.matchDecided = in.ReadBoolean();
        snapshot.writerWon = in.ReadBoolean();
        snapshot.writerConnected = in.ReadBoolean();
        snapshot.matchState = in.ReadInt32();
        snapshot.strikerPosition = in.ReadVector3();
        snapshot.syncCounter = in.ReadInt32();
        snapshot.timeLeft = in.ReadSingle();
        snapshot.serverTime = in.ReadDouble();
        // The fixed fields are checked before the event list is read, so an implausible position
        // or time stops the work early. An infinite or undefined server time is refused too, as it
        // would spoil any time computed from it.
        return isPlausiblePosition(snapshot.strikerPosition) && isPlausibleTurnTime(snapshot.timeLeft) &&
               std::isfinite(snapshot.serverTime) && readOfflineDictonry(in, snapshot.sent);
    });
    // The half-filled snapshot stays local on failure, so callers get a complete one or none.
    return sound ? std::optional(std::move(snapshot)) : std::nullopt;
}

} // namespace game
