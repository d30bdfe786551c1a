#!/usr/bin/env bash
# SPDX-FileCopyrightText: the zuvaluation authors
# SPDX-License-Identifier: BSD-3-Clause
# Refreshes the traditional Chinese catalog from the libraries' sources: lupdate collects the
# tr() texts, and every text without a translation gets OpenCC's simplified-to-traditional
# conversion (s2tw: Taiwan's standard characters, the same words, so the texts keep their
# length and the widths fixed for them still fit). Translations already in the file are kept;
# look at the gallery's pictures after a change.
#
#   tools/translations/update-zh_TW.sh     (needs Debian's qttools5-dev-tools and opencc)
set -euo pipefail
cd "$(dirname "$0")/../.."
ts=translations/zuvaluation_zh_TW.ts
lupdate=/usr/lib/qt5/bin/lupdate
command -v opencc > /dev/null || { echo "error: opencc is missing (apt-get install opencc)" >&2; exit 1; }
"$lupdate" -silent -no-obsolete -locations none -source-language zh_CN -target-language zh_TW \
  -I include -I src src include -ts "$ts"
python3 tools/translations/fill_traditional.py "$ts"
