return "News: the realm is open."
