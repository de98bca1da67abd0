#pragma once

#include "scene/Node.h"
#include "ui/TextLayout.h"

namespace engine {

/// A UTF-8 text, anchored at its centre. Its content size follows the text at once.
class Label : public Node {
public:
    const std::string& getString() const { return text_; }
    void setString(std::string_view text);
    /// A font that can't be read is logged and leaves the label empty.
    virtual void setFontFile(std::string_view file) = 0;
    /// Centred by default.
    void setAlignment(TextAlignment alignment);
    /// The text wraps at this width, which is then the label's own; 0 leaves a side to the text.
    /// In a fixed height the text is centred.
    void setDimensions(Size dimensions);

protected:
    explicit Label(std::string_view text);

    /// Without a font the label is empty.
    void setFont(Font* font);
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    void arrange();

    std::string text_;
    Font* font_ = nullptr;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Center;
    TextLayout layout_;
};

}  // namespace engine
