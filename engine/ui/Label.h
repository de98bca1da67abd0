#pragma once

#include "scene/Node.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

/// A UTF-8 text, anchored at its centre. Its content size follows the text at once.
class Label : public Node {
public:
    const std::string& getString() const { return text_; }
    void setString(std::string_view text);
    /// Centred by default.
    void setAlignment(TextAlignment alignment);

private:
    std::string text_;
};

}  // namespace engine
