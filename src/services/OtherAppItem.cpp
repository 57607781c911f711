/*
 * Fills one row of a list with an app's icon, name and description, and reports a tap by that
 * app's id. Set has to come before a tap, since OnTap reads the copy that Set stores.
 */
#include "services/OtherAppItem.h"

#include "platform/base/Callback.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void OtherAppItem::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("icon", icon);
    fields.add("textTitle", textTitle);
    fields.add("textAbout", textAbout);
    fields.add("bg", bg);
    fields.add("bgEvenColor", bgEvenColor);
    fields.add("bgNoevenColor", bgNoevenColor);
    fields.operation("OnTap", [this] { OnTap(); });
}

void OtherAppItem::Set(const RecordAppsData& data, Asset<Texture> iconTexture, int index) {
    appData = data;
    if (require(icon, "icon")) icon->texture = std::move(iconTexture);
    if (require(textTitle, "textTitle")) textTitle->text = data.app_name;
    if (require(textAbout, "textAbout")) textAbout->text = data.about;
    // The index counts from 0, so the first row takes bgEvenColor.
    if (require(bg, "bg")) bg->color = index % 2 == 0 ? bgEvenColor : bgNoevenColor;
}

void OtherAppItem::OnTap() const {
    callIfSet(onTap, appData.app_id);
}
