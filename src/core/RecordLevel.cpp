/*
 * Ties a level's fields to their stored names, and keeps track of the level being played.
 * `currentLevel` gives the `CurrentLevel` in the engine's state; it holds plain pointers, so the
 * levels it is given must stay in place while it is used.
 */
#include "core/RecordLevel.h"

#include "platform/Engine.h"
#include "platform/content/Fields.h"

void RecordLevel::describe(Fields& fields) {
    fields.add("id", id);
    fields.add("visual", visual);
    fields.add("pic", pic);
    fields.add("txt_title", txt_title);
    fields.add("txt_intro", txt_intro);
    fields.add("txt_finish", txt_finish);
    fields.add("txt_fail", txt_fail);
    fields.add("audio_intro", audio_intro);
    fields.add("audio_finish", audio_finish);
    fields.add("audio_fail", audio_fail);
    fields.add("video", video);
    fields.add("timeGold", timeGold);
    fields.add("timeSilver", timeSilver);
    fields.add("timeCooper", timeCooper);
}

std::string RecordLevel::ToString() const {
    return "[id=" + id + ", visual=" + visual + "]";
}

void CurrentLevel::set(const RecordLevel* level) {
    currLevel = level;
    // Null or a level without an id leaves the last valid one: after `set(a)` and `set(nullptr)`
    // it is still `a`.
    if (level && !level->id.empty()) lastValidLevel = level;
}

CurrentLevel& currentLevel() {
    return engine().state<CurrentLevel>();
}
