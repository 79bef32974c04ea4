#include "html/export_context.h"

#include "html/page_frame.h"
#include "pages/path_separator.h"
#include "services/window_manager_interface.h"

namespace tavorin {

namespace {

std::string NormaliseFolder(std::string folder) {
    if (folder.empty()) {
        return folder;
    }
    for (char& c : folder) {
        if (c == '/') {
            c = kPathSeparator;
        }
    }
    if (folder.back() != kPathSeparator) {
        folder += kPathSeparator;
    }
    return folder;
}

std::string SeparatorBlock() {
    std::string block = "<PRE>";
    block.append(43, '\n');
    block += "</PRE>";
    return block;
}

}  // namespace

ExportContext::ExportContext(FamilyTree& tree, const ExportOptions& options,
                             IWindowManager& windowManager)
    : tree(tree),
      windowManager(windowManager),
      options(options),
      outputFolder(NormaliseFolder(options.Folder)),
      encodedMailto(EncodeAsCharRefs("mailto:")),
      encodedEMail(EncodeAsCharRefs(options.EMailAddress)),
      separatorBlock(SeparatorBlock()),
      ancestorIndent(options.AncestorIndent, ' '),
      descendentIndent(options.DescendentIndent, ' ') {}

void PhaseProgress::Report(std::uint64_t counter) {
    if (total_ == 0) {
        return;
    }
    const int percent = static_cast<int>(counter * 100 / total_);
    if (percent != last_) {
        last_ = percent;
        // The export runs to its end; a quit request is acted on once it has finished.
        windowManager_.SetProgress(percent);
    }
}

}  // namespace tavorin
