#!/usr/bin/env bash
# Writes the made-up 10k tree as a web site in eight configurations that differ from the
# defaults, with the command-line program of BUILD_DIR, and prints one digest per site (SHA-256
# over every file's relative path and contents, the export's
# list of its files left out). Compare two builds' lines to see that a change
# left the sites as they were.
#
# usage: tools/site_config_digests.sh BUILD_DIR [WORK_DIR]
#   BUILD_DIR  a build folder holding tavorin-cli and bench/site_bench
#   WORK_DIR   where the tree and the sites go (default: $TMPDIR/tavorin-configs); the tree is
#              made once by site_bench and reused
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 BUILD_DIR [WORK_DIR]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
work=${2:-${TMPDIR:-/tmp}/tavorin-configs}
mkdir -p "$work"
work=$(cd "$work" && pwd)
cli="$build/tavorin-cli"
for program in "$cli" "$build/bench/site_bench"; do
    if [[ ! -x $program ]]; then
        echo "$0: $program is missing; build it first" >&2
        exit 1
    fi
done
mkdir -p "$work"

tree="$work/tree-10000-seed1-UTF-8.ged"
if [[ ! -f $tree ]]; then
    "$build/bench/site_bench" --sizes 10000 --runs 1 --work "$work" >/dev/null
fi
if [[ ! -f $tree ]]; then
    echo "$0: site_bench did not leave $tree" >&2
    exit 1
fi

# An empty settings file, so that the user's own settings never change the result.
empty_ini="$work/empty.ini"
: >"$empty_ini"

# The export's list of its files (.tavorin-files) holds the times they were written: no page.
digest() {
    (cd "$1" && find . -type f ! -name .tavorin-files | LC_ALL=C sort | while IFS= read -r file; do
        printf '%s\n' "$file"
        cat "$file"
    done) | sha256sum | cut -d' ' -f1
}

make_site() {
    local name=$1
    shift
    local site="$work/site-$name"
    rm -rf "$site"
    local sets=()
    for assignment in "$@"; do
        sets+=(-s "$assignment")
    done
    # The text index names the GEDCOM file as given: a name relative to the work folder keeps
    # the sites of two work folders comparable.
    (cd "$work" && "$cli" -q -c "$empty_ini" -o "$site" "${sets[@]}" "$(basename "$tree")" >/dev/null)
    printf '%-16s %s\n' "$name" "$(digest "$site")"
}

make_site flat UseFlatDirectoryStructure=1
make_site separate-charts SeparateAncestorChart=1 SeparateDescendentChart=1 \
    NumAncestorGenerations=6 NumDescendentGenerations=5
make_site notes-wrapped IncludeNotes=1 RetainNoteFormatting=1 WrapNotesEnabled=1 WrapNotesAt=40
make_site text-index IndexRequired=1 IndexIncludesGedcomId=1 IndexFieldSeparator=";"
make_site small-files IndividualsPerFile=3 IndexBlockSize=4 IndexBlocksPerFile=2
make_site style-sheet IncludeStyleSheetRef=1 StyleSheetName=style/site.css \
    HomePage=http://example.org/ EMailAddress=someone@example.org
make_site private-search LivingPeople=2 LivingYears=150 SearchPage=1 BundledStyle=1 \
    IndexRequired=1
make_site flat-private-notes UseFlatDirectoryStructure=1 LivingPeople=1 LivingYears=150 \
    SearchPage=1 IncludeNotes=1 SeparateAncestorChart=1
