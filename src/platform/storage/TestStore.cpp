/*
 * Keeps objects in a map and applies the faults that are switched on at fixed points of each call.
 * Changes pass refusal first; a read damages only the copy it returns, while a write can damage
 * what is held. The faults are looked at anew on each call, so a test can switch them between
 * calls.
 */
#include "platform/storage/TestStore.h"

namespace platform::storage {

// readOnly is looked at first, so its message wins when both faults are on.
WriteResult TestStore::refusal() const {
    if (readOnly) return WriteResult::failure("Read-only file system");
    if (failWrites) return WriteResult::failure("Input/output error");
    return {};
}

ReadResult TestStore::read(const std::string& name) {
    ReadResult result;
    auto it = objects.find(name);
    if (it == objects.end()) return result;
    if (failReads) {
        result.status = ReadResult::Status::Failed;
        result.error = "Input/output error";
        return result;
    }
    result.status = ReadResult::Status::Found;
    result.bytes = it->second;
    damage(result.bytes, corruptReads);
    return result;
}

void TestStore::damage(Bytes& bytes, Corruption how) {
    switch (how) {
        case Corruption::None:
            break;
        case Corruption::FlipByte:
            // The middle of 5 bytes is index 2; the xor with a non-zero value is sure to change
            // it.
            if (!bytes.empty()) bytes[bytes.size() / 2] ^= 0x5a;
            break;
        case Corruption::Truncate:
            bytes.resize(bytes.size() / 2);
            break;
        case Corruption::Garbage:
            bytes.assign({'n', 'o', 't', ' ', 'a', 'n', ' ', 'o', 'b', 'j', 'e', 'c', 't', '!'});
            break;
    }
}

WriteResult TestStore::write(const std::string& name, const Bytes& bytes, const Check& check) {
    // Counted before anything can refuse, so refused and dropped writes count too.
    ++writes;
    WriteResult refused = refusal();
    if (!refused.ok) return refused;
    // The object's own old bytes are left out because they are replaced: with a capacity of 10, a
    // lone 6-byte object can be rewritten with 8.
    std::size_t used = 0;
    for (const auto& [other, held] : objects) {
        if (other != name) used += held.size();
    }
    if (used + bytes.size() > capacity) return WriteResult::failure("No space left on device");
    if (check) {
        const std::string why = check(bytes);
        if (!why.empty()) return WriteResult::failure(name + " would not read back: " + why);
    }
    if (dropWrites) return {};
    Bytes& held = objects[name] = bytes;
    // Only a write that is really stored gets here, so a refused or dropped one leaves the fault
    // armed.
    damage(held, corruptNextWrite);
    corruptNextWrite = Corruption::None;
    return {};
}

WriteResult TestStore::remove(const std::string& name) {
    WriteResult refused = refusal();
    if (!refused.ok) return refused;
    if (!dropWrites) objects.erase(name);
    return {};
}

WriteResult TestStore::moveAside(const std::string& name) {
    WriteResult refused = refusal();
    if (!refused.ok) return refused;
    auto it = objects.find(name);
    if (it == objects.end() || dropWrites) return {};
    std::string aside = name + "_unreadable";
    for (int n = 2; objects.count(aside); ++n) aside = name + "_unreadable" + std::to_string(n);
    objects[aside] = it->second;
    objects.erase(name);
    ++movedAside;
    return {};
}

}  // namespace platform::storage
