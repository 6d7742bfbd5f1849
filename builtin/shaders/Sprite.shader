{ "queue": 3000, "blend": "Alpha", "cull": "Off", "depthWrite": false }

#fragment
void main() { oColor = BaseColor(); }
