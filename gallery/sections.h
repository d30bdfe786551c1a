// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

class GalleryHost;
class QString;
class QWidget;

// Each section of the gallery is made by one function in its own file. The widget it returns
// lives inside the host panel, so the events of its widgets reach the host's event log.

/// Validating text inputs in several settings, with a check button.
QWidget* createTextInputSection(GalleryHost& host);
/// Integer and code inputs.
QWidget* createInputsSection(GalleryHost& host);
/// Data item pickers on the configuration center, the host and custom lists.
QWidget* createDataItemSection(GalleryHost& host);
/// The title tool bar with switches for its flags and rows; placed at the top of the window.
QWidget* createToolBarSection(GalleryHost& host);
/// The standard table with its check column.
QWidget* createTableSection(GalleryHost& host);
/// Panel header, product tree rows and information tips.
QWidget* createPanelSection(GalleryHost& host);
/// Frames `content` in a panel header with `title` and a working search box; the header
/// becomes the content's parent.
QWidget* frameWithHeader(GalleryHost& host, QWidget* content, const QString& title);
