// Qt headers nearly every translation unit of a widget library includes.
#pragma once
#include "qtcore_pch.h"
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
