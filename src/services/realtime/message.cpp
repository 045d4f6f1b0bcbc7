/*
 * Turns messages into packets and back. Writer appends the header fields and then the tree of
 * values; Reader takes them off the front of a view in the same order, so the two must change
 * together. Each read reports whether it succeeded, and decode yields a message only if all of
 * them do and no byte is left over.
 */
#include "services/realtime/message.h"

#include "platform/text.h"

#include <bit>
#include <cstring>

namespace services {
namespace {

using platform::RoomValue;
using platform::RoomValues;
using Bytes = std::vector<std::uint8_t>;

static_assert(std::endian::native == std::endian::little, "numbers travel as their little-endian bytes");

constexpr int maxNesting = 12;
/// A one-byte value takes forty in memory, so the packet's size alone is no bound.
constexpr std::size_t maxValues = 32 * 1024;

// A value is its index in RoomValue::Variant, then its bytes; texts and arrays begin with a 32-bit count.
class Writer {
public:
    template <class Plain>
    void write(const Plain& value) {
        static_assert(std::is_trivially_copyable_v<Plain>);
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void write(std::monostate) {}
    void write(const std::string& text) { writeBlock(text.data(), text.size()); }
    void write(const Bytes& block) { writeBlock(reinterpret_cast<const char*>(block.data()), block.size()); }
    void write(const RoomValues& values) {
        write(static_cast<std::uint32_t>(values.size()));
        for (const RoomValue& value : values)
            write(value);
    }
    void write(const RoomValue& value) {
        // The text "hi" takes 7 bytes: one for the index, four for the count of 2 and two for the
        // letters.
        write(static_cast<std::uint8_t>(value.variant().index()));
        std::visit([this](const auto& held) { write(held); }, value.variant());
    }

    std::string bytes;

private:
    void writeBlock(const char* data, std::size_t size) {
        write(static_cast<std::uint32_t>(size));
        bytes.append(std::string_view(data, size));
    }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool atEnd() const { return rest_.empty(); }

    template <class Plain>
    bool read(Plain& value) {
        if (rest_.size() < sizeof value)
            return false;
        std::memcpy(&value, rest_.data(), sizeof value);
        rest_.remove_prefix(sizeof value);
        return true;
    }
    // Goes through a byte because copying anything but 0 or 1 straight into a bool would be
    // undefined behaviour.
    bool read(bool& flag) {
        std::uint8_t byte = 0;
        const bool complete = read(byte);
        flag = byte != 0;
        return complete;
    }
    // Texts must be valid UTF-8 or the whole packet is refused; byte blocks may hold anything.
    bool read(std::string& text) { return readBlock(text) && platform::isValidUtf8(text); }
    bool read(Bytes& block) { return readBlock(block); }
    bool read(RoomValues& values) {
        std::uint32_t count = 0;
        // Each value takes at least its tag byte, so a count above the bytes that remain cannot be
        // met. Testing this before the resize keeps a short packet from claiming a huge
        // allocation. The outermost array is level 1, so twelve levels pass and a thirteenth
        // fails.
        if (!read(count) || count > rest_.size() || count > valuesLeft_ || ++depth_ > maxNesting)
            return false;
        // The budget is shared by the whole packet: an array of 3 arrays with 10 values each uses
        // up 33.
        valuesLeft_ -= count;
        values.resize(count);
        for (RoomValue& value : values) {
            std::uint8_t tag = 0;
            if (!read(tag) || !readTagged(tag, value))
                return false;
        }
        // Undone only on success, which is enough because a failed read makes decode give up the
        // packet.
        --depth_;
        return true;
    }

private:
    template <class Block>
    bool readBlock(Block& block) {
        std::uint32_t size = 0;
        if (!read(size) || size > rest_.size())
            return false;
        block.assign(rest_.begin(), rest_.begin() + size);
        rest_.remove_prefix(size);
        return true;
    }

    // Finds the type for a tag by trying the indexes from 1 upwards: tag 2 fails at Index 1 and is
    // read at Index 2. Past the last type only tag 0 is valid; it has no content, so the value
    // stays as resize made it.
    template <std::size_t Index = 1>
    bool readTagged(std::uint8_t tag, RoomValue& value) {
        if constexpr (Index == std::variant_size_v<RoomValue::Variant>) {
            return tag == 0;
        } else {
            if (tag != Index)
                return readTagged<Index + 1>(tag, value);
            std::variant_alternative_t<Index, RoomValue::Variant> held{};
            if (!read(held))
                return false;
            value = RoomValue(std::move(held));
            return true;
        }
    }

    std::string_view rest_;
    int depth_ = 0;
    std::size_t valuesLeft_ = maxValues;
};

} // namespace

std::string encode(const Message& message) {
    Writer writer;
    writer.write(message.channel);
    writer.write(message.operation);
    writer.write(message.session);
    writer.write(message.sequence);
    writer.write(message.fields);
    // A member of a local variable is not moved implicitly on return, so without std::move the
    // bytes would be copied.
    return std::move(writer.bytes);
}

std::optional<Message> decode(std::string_view packet) {
    Reader reader(packet);
    Message message;
    // The reads run left to right and stop at the first failure. The smallest packet that passes
    // has 14 bytes: 1 + 1 + 4 + 4 for the header and 4 for a field count of 0.
    if (packet.size() <= maxPacketSize && reader.read(message.channel) && reader.read(message.operation) &&
        reader.read(message.session) && reader.read(message.sequence) && reader.read(message.fields) && reader.atEnd())
        return message;
    return std::nullopt;
}

// Measured by really encoding the value, so tags and counts are included but the message header is
// not.
std::size_t encodedSize(const RoomValue& value) {
    Writer writer;
    writer.write(value);
    return writer.bytes.size();
}

} // namespace services
