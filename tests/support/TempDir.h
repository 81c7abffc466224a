#pragma once

#include <QDir>
#include <QTemporaryDir>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vantrel {

// A fresh folder per test; a failing test keeps it so its files can be inspected.
class TempDirTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (HasFailure()) {
            m_dir.setAutoRemove(false);
            std::fprintf(stderr, "kept test files in %s\n", qPrintable(m_dir.path()));
        }
    }
    QString path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    QString dir() const { return m_dir.path(); }

    QTemporaryDir m_dir;
};

} // namespace vantrel
