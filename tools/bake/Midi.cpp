/*
 * Works out how long a MIDI file plays. midiSeconds reads the header and then walks each further
 * chunk with readTrack, which adds up the ticks and notes tempo changes in one map that the tracks
 * share. Only when the longest track is known are ticks turned into time, tempo by tempo. Bytes
 * are consumed through Reader::take, which throws if the file ends too soon.
 */
#include "bake/Midi.h"

#include <algorithm>
#include <map>

#include "bake/Files.h"

namespace {

constexpr int metaEvent = 0xFF;
constexpr int tempoChange = 0x51;
constexpr int firstSystemEvent = 0xF0;
constexpr long defaultTempo = 500000;

/// Microseconds to the quarter note, by the tick from which they hold.
using Tempos = std::map<long, long>;

struct Reader {
    std::string_view rest;

    std::string_view take(size_t count) {
        if (count > rest.size()) throw BakeError("the MIDI file is cut off");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    long number(size_t bytes) {
        long value = 0;
        // The highest byte comes first: 07 A1 20 is 500000.
        for (const unsigned char byte : take(bytes)) value = value << 8 | byte;
        return value;
    }

    long variableNumber() {
        for (long value = 0;;) {
            const long byte = number(1);
            // Seven bits to a byte, and a set top bit means that more follow: 81 48 is 1 * 128 +
            // 72 = 200.
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    Reader chunk() {
        take(4);
        return {take(number(4))};
    }
};

size_t dataBytes(long status) {
    const long kind = status >> 4;
    return kind == 0xC || kind == 0xD ? 1 : 2;
}

/// Notes the track's tempo changes and returns its length in ticks.
long readTrack(Reader track, Tempos& tempos) {
    long tick = 0;
    long status = 0;
    while (!track.rest.empty()) {
        tick += track.variableNumber();
        const long first = track.number(1);
        if (first == metaEvent) {
            const long type = track.number(1);
            Reader data{track.take(track.variableNumber())};
            if (type == tempoChange) tempos[tick] = data.number(3);
        } else if (first >= firstSystemEvent) {
            track.take(track.variableNumber());
        } else if (first >= 0x80) {
            status = first;
            track.take(dataBytes(status));
        } else {
            track.take(dataBytes(status) - 1);  // the last status still holds, and that was its first byte
        }
    }
    return tick;
}

}  // namespace

double midiSeconds(std::string_view file) {
    Reader reader{file};
    Reader header = reader.chunk();
    header.take(4);
    const long quarter = header.number(2);

    // A tempo change at tick 0 replaces this entry.
    Tempos tempos{{0, defaultTempo}};
    long end = 0;
    while (!reader.rest.empty()) end = std::max(end, readTrack(reader.chunk(), tempos));
    // With 480 ticks to the quarter, a sixteenth has 120, so 1925 becomes 1920. The lower bound of
    // 1 avoids dividing by zero.
    end -= end % std::max(1L, quarter / 4);  // tracks end a few ticks after their last bar

    double microseconds = 0;
    // Runs from the last tempo back, each one lasting until the start of the one after it. At 480
    // ticks to the quarter, with 500000 from 0, 250000 from 960 and the end at 1920, that is 0.5 s
    // + 1 s = 1.5 s.
    for (auto change = tempos.rbegin(); change != tempos.rend(); ++change) {
        const auto [from, tempo] = *change;
        if (from >= end) continue;
        microseconds += static_cast<double>((end - from) * tempo) / static_cast<double>(quarter);
        end = from;
    }
    return microseconds / 1e6;
}
