// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

namespace zuvaluation {

/// The filter type of a data item picker (CDataItemLineEdit::setFilter). The picker narrows
/// by FDT_OwnerId itself; any other value is stored like it, and a numeric filter of another
/// type leaves no candidates. The type is an int: hosts may pass values beyond the names here.
enum EFDT : int {
    FDT_None = 0,    ///< no filter: every item of the load is a candidate
    FDT_OwnerId = 3, ///< by owner: sub-configurations of a configuration, fields of a table
};

} // namespace zuvaluation
