#include "bake/SoundJobs.h"

#include <glib.h>
#include <algorithm>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

#include "bake/Digest.h"
#include "bake/Midi.h"
#include "bake/Process.h"
#include "bake/Recipes.h"
#include "bake/Wave.h"

namespace {

constexpr double voiceLoudness = -18;
constexpr double musicLoudness = -27;
constexpr double effectLoudness = -21;

/// Sound is synthesised at twice the final rate, so that high overtones are filtered out, not folded down.
const std::string synthesisRate = std::to_string(2 * Wave::rate);

/// There is one speaker, a man; these sox effects make the cast out of him.
struct Voice {
    std::string_view name;
    std::string_view effects;
};
constexpr Voice voices[] = {
    {"narrator", "pitch 150 tempo -s 0.96"}, {"fradik", "pitch 450 tempo -s 1.02"},
    {"borduf", "pitch -80 tempo -s 0.94"},   {"tumpik", "pitch 620 tempo -s 1.04"},
    {"virma", "pitch 780 tempo -s 0.98"},
};

/// Runs sox on `input`, which is its arguments up to the output file, through the blank-separated effects.
Wave throughSox(const std::vector<std::string>& input, const std::string& effects) {
    const ScratchFolder scratch;
    const Path output = scratch / "out.wav";
    std::vector<std::string> command{"sox", "-R"};  // the same noise every time
    command.insert(command.end(), input.begin(), input.end());
    command.insert(command.end(),
                   {"-r", std::to_string(Wave::rate), "-c", "1", "-b", "32", "-e", "float", output});
    std::istringstream words(effects);
    command.insert(command.end(), std::istream_iterator<std::string>(words), {});
    runProgram(command);
    return Wave::read(output);
}

Wave synthesise(const std::string& layers) {
    Wave mixed;
    std::istringstream lines(layers);
    for (std::string line; std::getline(lines >> std::ws, line);) {
        if (!line.starts_with('#')) mixed.mix(throughSox({"-r", synthesisRate, "-c", "1", "-n"}, line));
    }
    return mixed;
}

Wave play(const Path& tune, const Path& soundfont, bool looped) {
    const ScratchFolder scratch;
    const Path midi = scratch / "tune.mid";
    const Path played = scratch / "tune.wav";
    const std::string printed = runProgram({"abc2midi", tune, "-o", midi});
    if (printed.find("Error") != std::string::npos) throw BakeError(printed);  // it succeeds all the same
    runProgram({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", synthesisRate, "-O",
                "float", "-F", played, soundfont, midi});
    Wave wave = throughSox({played}, "");
    if (looped) wave.foldIntoLoop(midiSeconds(readFile(midi)));
    return wave;
}

Wave speak(const std::string& text, const Voice& voice) {
    const ScratchFolder scratch;
    const Path script = scratch / "line.txt";
    const Path spoken = scratch / "line.wav";
    writeFile(script, text + "\n");
    const std::string printed =
        runProgram({"text2wave", "-eval", "(voice_msu_ru_nsh_clunits)", script, "-o", spoken});
    if (printed.find("ERROR") != std::string::npos) throw BakeError(printed);  // it succeeds all the same
    return throughSox({spoken}, "gain -6 highpass 70 " + std::string(voice.effects));
}

std::vector<std::string> finished(Wave wave, double loudness, bool looped) {
    if (!looped) wave.trim();
    wave.setLoudness(loudness);
    return {wave.toOgg()};
}

Job soundJob(const Path& file, const std::string& folder, const Path& soundfont) {
    const bool isTune = file.extension() == ".abc";
    const bool isMusic = folder == "music";
    if (!isTune && file.extension() != ".sox") throw BakeError(file, "is neither .abc nor .sox");
    const std::string text = readFile(file);
    return {.source = file,
            .digest = digestOf({soundRecipe, folder, text, soundfont.filename().string()}),
            .outputs = {folder + "/" + file.stem().string() + ".ogg"},
            .make = [=] {
                return finished(isTune ? play(file, soundfont, isMusic) : synthesise(text),
                                isMusic ? musicLoudness : effectLoudness, isMusic);
            }};
}

Job lineJob(const Path& file, pugi::xml_node line) {
    const std::string id = line.attribute("id").value();
    const std::string source = file.string() + ", line \"" + id + "\"";
    if (id.empty() || id.find('/') != std::string::npos) throw BakeError(source, "needs a plain id");
    const std::string voiceName = line.attribute("voice").as_string("narrator");
    const Voice* voice = std::ranges::find(voices, voiceName, &Voice::name);
    if (voice == std::end(voices)) throw BakeError(source, "unknown voice \"" + voiceName + "\"");
    const std::string text = speakable(line.text().get());
    if (text.empty()) throw BakeError(source, "has no words");
    return {.source = source,
            .digest = digestOf({soundRecipe, voice->name, text}),
            .outputs = {"sounds/" + id + ".ogg"},
            .make = [text, voice] { return finished(speak(text, *voice), voiceLoudness, false); }};
}

/// What is said between two words for all the marks and blanks that stand there.
std::string_view pauseFor(std::u32string_view marks) {
    const auto holds = [marks](std::u32string_view any) { return marks.find_first_of(any) != marks.npos; };
    if (marks == U"-") return "-";
    if (holds(U"?")) return "? ";
    if (holds(U"!")) return "! ";
    if (holds(U".…")) return ". ";
    return holds(U",:;()-–—") ? ", " : " ";
}

}  // namespace

void addSoundJobs(const BakePaths& paths, std::vector<Job>& jobs) {
    for (const std::string folder : {"music", "effects"}) {
        for (const Path& file : filesBelow(paths.content / "sound" / folder)) {
            jobs.push_back(soundJob(file, folder, paths.soundfont));
        }
    }
    for (const Path& file : filesBelow(paths.content / "story")) {
        const pugi::xml_document story = parseXml(readFile(file), file);
        for (const pugi::xml_node line : story.document_element().children("line")) {
            jobs.push_back(lineJob(file, line));
        }
    }
}

std::string speakable(const std::string& line) {
    if (!g_utf8_validate(line.c_str(), -1, nullptr)) return "";
    std::string text;
    std::u32string marks;
    for (const char* at = line.c_str(); *at; at = g_utf8_find_next_char(at, nullptr)) {
        const gunichar character = g_utf8_get_char(at);
        if (!g_unichar_isalnum(character)) {
            marks += character;
            continue;
        }
        if (!marks.empty() && !text.empty()) text += pauseFor(marks);
        marks.clear();
        text.append(at, g_unichar_to_utf8(character, nullptr));
    }
    if (text.empty()) return text;
    const char last = pauseFor(marks).front();
    return text + (last == '?' || last == '!' ? last : '.');
}
