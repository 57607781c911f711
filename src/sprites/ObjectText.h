#pragma once

#include <string>
#include <string_view>

#include "core/Language.h"
#include "core/ObjBase.h"
#include "core/Roles.h"
#include "sprites/FONT.h"

struct Material;

/// Shows a text in the language of the interface, and follows when that changes. Its object can have no
/// children but the text.
class ObjectText : public ObjBase, public Caption {
public:
    FONT::FontType fontType = FONT::FontType::BASE;
    FONT::Align align = FONT::Align::CENTER;
    FONT::VAlign valign = FONT::VAlign::TOP;
    std::string text = "text eng";
    std::string textRus = "text rus";
    int size = 30;
    /// Above 0, the text is wrapped and justified to this width, and the object is the left end of its first
    /// line.
    int width = -1;

    void describe(Fields& fields) override;

    /// Makes every letter anew.
    void redraw() override;
    /// These store and redraw.
    void init(int newSize, FONT::FontType newFontType, FONT::Align newAlign, const StringLocalized& newText);
    void init(int newSize, FONT::FontType newFontType, FONT::Align newAlign, std::string_view newText);

    // These show from the next `redraw` on.
    void setText(const StringLocalized& strLoc) override;
    void setText(std::string_view english, std::string_view russian);
    void setText_Rus(std::string_view textR) { textRus = textR; }
    void setTextAll(std::string_view txt) { setText(txt, txt); }
    void setFontType(FONT::FontType value) { fontType = value; }
    void setAlign(FONT::Align value) { align = value; }
    void setVAlign(FONT::VAlign value) { valign = value; }
    void setSize(int value) { size = value; }
    void setWidth(int value) { width = value; }

    // These show a new value at once.
    void FontType(FONT::FontType value) { change(fontType, value); }
    void FontAlign(FONT::Align value) { change(align, value); }
    void FontVAlign(FONT::VAlign value) { change(valign, value); }
    void FontSize(int value) { change(size, value); }
    void TextWidth(int value) { change(width, value); }
    void Text(const std::string& value) { change(text, value); }
    void TextRus(const std::string& value);

    /// Of the letters that are drawn now.
    void setAlpha(float a);
    Vec3 getScale() const { return object().scale(); }
    /// The parent of the letters.
    Ref<Object> getTextObject() const { return textObject; }

protected:
    virtual Object& getText(int size, FONT::FontType fontType, FONT::Align align, FONT::VAlign valign,
                            std::string_view text);
    virtual Vec2 getSpaceSize(int size);

    void onCreate() override { drawAfresh(); }
    void onFrame() override;

    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        drawAfresh();
    }

private:
    /// Deletes all children first.
    void drawAfresh();

    Language language = Language::Unknown;  ///< of the last drawing
    Ref<Object> textObject;
};

/// A text in a font of the scene's choice, which is measured by its own atlas.
class ObjectTextMaterial final : public ObjectText {
public:
    Asset<Material> fontMaterial;
    /// The size at which its pictures are drawn unscaled.
    int sizeBase = 100;

    void describe(Fields& fields) override;

    void FontMaterial(const Asset<Material>& value) { change(fontMaterial, value); }

private:
    Object& getText(int size, FONT::FontType fontType, FONT::Align align, FONT::VAlign valign,
                    std::string_view text) override;
    Vec2 getSpaceSize(int size) override;

    void onStart() override;

    bool hasFont() const;
};
