/*
 * Builds and tears down the state one export shares across its phases. The constructor copies the
 * settings with the bundled style-sheet link. From that copy it derives the folder, the encoded
 * e-mail, the separator block and the indents. It binds every page stream to `siteFiles`, and
 * builds a filtered individual list when privacy hides people. The destructor drops unfinished
 * work unless `FinishSite` has ended `siteFiles`. `PhaseProgress` turns counters into throttled
 * percentage updates.
 */
#include "html/export_context.h"

#include "gedcom/family_tree.h"
#include "html/page_frame.h"
#include "html/site_style.h"
#include "pages/path_separator.h"
#include "services/text_helpers.h"
#include "services/window_manager_interface.h"

namespace tavorin {

namespace {

// Example: "out/pages" becomes "out" + separator + "pages" + separator. An empty folder stays
// empty, so page paths are then just their relative names.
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

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::string SeparatorBlock() {
    std::string block = "<PRE>";
    block.append(43, '\n');
    block += "</PRE>";
    return block;
}

// The settings as this export uses them: the style-sheet link points to the bundled style
// sheet when the export writes it.
ExportSettings ForThisSite(ExportSettings settings) {
    settings.options = WithBundledStyleSheet(std::move(settings.options));
    return settings;
}

}  // namespace

// `options` must bind to the member copy `this->settings`, not the parameter. This relies on
// `settings` being declared before `options`, `privacy` and `outputFolder`.
ExportContext::ExportContext(FamilyTree& tree, const ExportSettings& settings,
                             IWindowManager& windowManager)
    : tree(tree),
      windowManager(windowManager),
      settings(ForThisSite(settings)),
      options(this->settings.options),
      privacy(tree, options),
      outputFolder(NormaliseFolder(options.Folder)),
      encodedMailto(EncodeAsCharRefs("mailto:")),
      encodedEMail(EncodeAsCharRefs(options.EMailAddress)),
      separatorBlock(SeparatorBlock()),
      ancestorIndent(options.AncestorIndent, ' '),
      descendentIndent(options.DescendentIndent, ' '),
      siteFiles(outputFolder) {
    // Closed pages go through `siteFiles`, which is declared before the streams and so outlives
    // them.
    for (oHtmlStrm* stream : PageStreams()) {
        stream->SetSiteFiles(&siteFiles);
    }
    // A filtered copy is built only in privacy mode 2 with at least one living person. Otherwise
    // `SortedIndividuals` returns the tree's own list without copying it.
    if (privacy.mode() == 2 && privacy.LivingCount() > 0) {
        hidesAnyone_ = true;
        shownIndividuals_.reserve(tree.sortedIndividuals().size());
        for (const std::int64_t record : tree.sortedIndividuals()) {
            if (!privacy.HidesPerson(record)) {
                shownIndividuals_.push_back(record);
            }
        }
    }
}

const std::vector<std::int64_t>& ExportContext::SortedIndividuals() const {
    return hidesAnyone_ ? shownIndividuals_ : tree.sortedIndividuals();
}

ExportContext::~ExportContext() {
    if (siteFiles.Ended()) {
        return;
    }
    // Discarding first keeps the stream destructors' `Close` from committing half-written pages of
    // a failed export.
    for (oHtmlStrm* stream : PageStreams()) {
        stream->Discard();
    }
    if (textIndexStream.is_open()) {
        textIndexStream.close();
    }
    siteFiles.Abandon();
}

std::array<oHtmlStrm*, 4> ExportContext::PageStreams() {
    return {&mainStream, &ancestorChartPageStream, &descendantChartPageStream, &notesStream};
}

void ExportContext::FinishSite() {
    for (oHtmlStrm* stream : PageStreams()) {
        stream->Close();
    }
    siteFiles.Finish(warnings);
}

void ExportContext::AppendSiteLinks(std::string& text) const {
    const bool flat = settings.layout.flat;
    text += flat ? "Go To <A HREF=\"surnames.htm\">List Of Surnames</A><BR>\n"
                 : "Go To <A HREF=\"../surnames.htm\">List Of Surnames</A><BR>\n";
    if (!options.HomePage.empty()) {
        const bool relative = !StartsWithIgnoreCase(options.HomePage, "http://") &&
                              !StartsWithIgnoreCase(options.HomePage, "https://");
        text += (!flat && relative) ? "Go To <A HREF=\"../" : "Go To <A HREF=\"";
        text += options.HomePage;
        text += "\">Home Page</A><BR>\n";
    }
    if (!options.EMailAddress.empty()) {
        text += "For further information email: <A HREF=\"";
        text += encodedMailto;
        text += encodedEMail;
        text += "\">";
        text += encodedEMail;
        text += "</A><BR>\n";
    }
}

void PhaseProgress::Report(std::uint64_t counter) {
    // A zero total reports nothing, which also avoids dividing by zero.
    if (total_ == 0) {
        return;
    }
    // Example: counter 250 of total 1000 gives 25; later counters that still give 25 send no
    // update.
    const int percent = static_cast<int>(counter * 100 / total_);
    if (percent != last_) {
        last_ = percent;
        // The export runs to its end; a quit request is acted on once it has finished.
        windowManager_.SetProgress(percent);
    }
}

}  // namespace tavorin
