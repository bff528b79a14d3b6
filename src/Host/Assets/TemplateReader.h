#pragma once

#include "Host/Assets/Attributes.h"
#include "Host/Assets/TemplateExpander.h"
#include "Host/Scene/Node.h"

namespace annals {

/// Builds the nodes that a template describes.
class TemplateReader {
public:
    explicit TemplateReader(Scene& scene);

    bool has(std::string_view name) const { return expander_.has(name); }
    /// A tree outside the scene, or null when the template cannot be read.
    std::unique_ptr<Node> read(std::string_view name);

private:
    void build(Node& node, const Element& element, std::string_view source);
    void applyStyles(Attributes& attributes, std::string_view names, const Attributes::Complaint& complain, int level);

    Scene& scene_;
    Styles styles_;
    TemplateExpander expander_;
};

} // namespace annals
