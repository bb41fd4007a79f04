"""Turns the sources in assets/ into the pictures, texts and sounds that the game loads."""
